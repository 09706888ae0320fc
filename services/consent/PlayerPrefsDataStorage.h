/*
 * Implements IDataStorage on the engine's preferences and has no state of its own, so separate
 * instances read and write the same stored values.
 */
#pragma once

#include "services/consent/IDataStorage.h"

namespace GDPR {

// The consent choices in the preferences store.
class PlayerPrefsDataStorage : public IDataStorage {
public:
    bool HasKey(const std::string& key) const override;
    void SetBool(const std::string& key, bool value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool GetBool(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
};

}  // namespace GDPR
