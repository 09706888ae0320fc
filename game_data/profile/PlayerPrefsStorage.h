#pragma once

#include "game_data/profile/IPersistentStorage.h"
#include "game_data/profile/IUserProfile.h"

#include <memory>

namespace Profile::Impl {

// The profile in the preferences store: "player_coins_count", "current_keys_count",
// "current_skin", "current_ball_skin" and "player_inventory_items".
class PlayerPrefsStorage : public IPersistentStorage<IUserProfile> {
public:
    static constexpr const char* PLAYER_INVENTORY_ITEMS = "player_inventory_items";

    // Writes all five keys and reads them back. When a write fails or does not read back, the
    // keys are put back as they were before the call and the call throws.
    void Write(const std::shared_ptr<IUserProfile>& profile) override;
    // A saved value that cannot be used is logged and read as absent (its default).
    std::shared_ptr<IUserProfile> Read() override;
};

}  // namespace Profile::Impl
