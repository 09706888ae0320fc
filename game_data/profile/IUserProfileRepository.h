#pragma once

#include "engine/core/Event.h"
#include "game_data/profile/IUserProfile.h"

#include <memory>

namespace Profile {

class IUserProfileRepository {
public:
    virtual ~IUserProfileRepository() = default;
    virtual engine::Event<std::shared_ptr<IUserProfile>>& onProfileUpdated() = 0;
    virtual void LoadUserProfile() = 0;
    // Each save rewrites the whole profile: the given part, and the rest as it is stored.
    // False when the profile could not be written (logged); the store keeps its values.
    virtual bool SaveInventory(const std::shared_ptr<IUserInventory>& inventory) = 0;
    virtual bool SaveData(const std::shared_ptr<IUserData>& data) = 0;
};

}  // namespace Profile
