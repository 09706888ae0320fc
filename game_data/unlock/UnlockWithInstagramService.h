#pragma once

#include "engine/core/Subscription.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/unlock/ZestoUnlockService.h"

#include <memory>

namespace Shop::Impl {

// Follow to unlock: opens the skin's page and grants the skin when the player comes back to
// the game (the next resume), whether or not the page was followed. One request is pending at
// a time; a newer one replaces it without telling the older callback.
class UnlockWithInstagramService : public ZestoUnlockService {
public:
    explicit UnlockWithInstagramService(std::shared_ptr<Profile::IUserProfileModel> userProfileModel);

    bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) override;

    // The table whose rows hold the pages; without one, the table registered in the game
    // scene's ServiceLocator (the one the game's content holds) is used.
    void SetGoodsTable(std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> goods) { goods_ = std::move(goods); }

    bool HasPendingRequest() const { return static_cast<bool>(itemToUnlock); }

private:
    void OnApplicationPaused(bool paused);

    std::shared_ptr<IGood> itemToUnlock;
    UnlockCallback unlockCallback;
    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> goods_;
    engine::Subscription pausedSubscription_;
};

}  // namespace Shop::Impl
