/*
 * Adapts a generic persistent store of profiles to the interface the repository takes; nothing is
 * cached, so each Load reads the store again and its exceptions pass through to the caller.
 */
#pragma once

#include "game_data/profile/IPersistentStorage.h"
#include "game_data/profile/IUserProfileStorage.h"

#include <memory>

namespace Profile::Impl {

class UserProfileStorage : public IUserProfileStorage {
public:
    explicit UserProfileStorage(std::shared_ptr<IPersistentStorage<IUserProfile>> storage);

    void Save(const std::shared_ptr<IUserProfile>& profile) override { _storage->Write(profile); }
    std::shared_ptr<IUserProfile> Load() override { return _storage->Read(); }

private:
    std::shared_ptr<IPersistentStorage<IUserProfile>> _storage;
};

}  // namespace Profile::Impl
