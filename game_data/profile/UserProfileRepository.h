#pragma once

#include "game_data/profile/IUserProfileRepository.h"
#include "game_data/profile/IUserProfileStorage.h"

#include <functional>
#include <memory>

namespace Profile::Impl {

class UserProfileRepository : public IUserProfileRepository {
public:
    explicit UserProfileRepository(std::shared_ptr<IUserProfileStorage> profileStorage);

    engine::Event<std::shared_ptr<IUserProfile>>& onProfileUpdated() override { return onProfileUpdated_; }
    // A profile that cannot be read is logged and replaced by a new player's profile (nothing
    // is written for it).
    void LoadUserProfile() override;
    bool SaveInventory(const std::shared_ptr<IUserInventory>& inventory) override;
    bool SaveData(const std::shared_ptr<IUserData>& data) override;

private:
    bool Save(const std::function<void(IUserProfile&)>& replacePart);

    std::shared_ptr<IUserProfileStorage> _profileStorage;
    engine::Event<std::shared_ptr<IUserProfile>> onProfileUpdated_;
};

}  // namespace Profile::Impl
