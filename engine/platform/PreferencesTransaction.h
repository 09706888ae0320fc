#pragma once

#include "engine/platform/IPreferencesBackend.h"

#include <memory>

namespace engine {

// Makes the preferences writes of one scope a single change of the store: a process killed
// inside the scope leaves none of them, and all of them are stored when the scope ends.
// Scopes nest; the outermost one commits. It stays with the backend that was current when it
// began, even if the backend is replaced meanwhile.
class PreferencesTransaction {
public:
    PreferencesTransaction();
    ~PreferencesTransaction();
    PreferencesTransaction(const PreferencesTransaction&) = delete;
    PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;

private:
    std::shared_ptr<IPreferencesBackend> backend_;
};

}  // namespace engine
