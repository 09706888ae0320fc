#pragma once

#include "game_data/profile/IUserProfile.h"

#include <memory>

namespace Profile {

// Both calls finish before they return; a failure throws.
class IUserProfileStorage {
public:
    virtual ~IUserProfileStorage() = default;
    virtual void Save(const std::shared_ptr<IUserProfile>& profile) = 0;
    virtual std::shared_ptr<IUserProfile> Load() = 0;
};

}  // namespace Profile
