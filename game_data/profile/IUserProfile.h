/*
 * Groups the player's data, stats and inventory into one profile. The parts are handed out as
 * shared pointers, even from a const profile, so a holder can change a part without calling its
 * setter.
 */
#pragma once

#include "game_data/profile/IUserData.h"
#include "game_data/profile/IUserInventory.h"
#include "game_data/profile/IUserStats.h"

#include <memory>
#include <string>

namespace Profile {

class IUserProfile {
public:
    virtual ~IUserProfile() = default;
    virtual std::shared_ptr<IUserData> Data() const = 0;
    virtual void SetData(std::shared_ptr<IUserData> data) = 0;
    virtual std::shared_ptr<IUserStats> Stats() const = 0;
    virtual void SetStats(std::shared_ptr<IUserStats> stats) = 0;
    virtual std::shared_ptr<IUserInventory> Inventory() const = 0;
    virtual void SetInventory(std::shared_ptr<IUserInventory> inventory) = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Profile
