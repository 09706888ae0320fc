/*
 * Splits an unlock into two halves: Unlock opens the page and stores the item with its callback,
 * and the next resume event grants it. Failures before the page opens are reported at once.
 */
#include "game_data/unlock/UnlockWithInstagramService.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/InstagramCurrency.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/statistics/StatisticsManager.h"

namespace Shop::Impl {

UnlockWithInstagramService::UnlockWithInstagramService(std::shared_ptr<Profile::IUserProfileModel> userProfileModel)
    : ZestoUnlockService(std::move(userProfileModel)) {
    // The handler captures this, so the subscription is kept in a member of the same object.
    pausedSubscription_ = StatisticsManager::OnApplicationPaused.Subscribe([this](bool paused) { OnApplicationPaused(paused); });
}

bool UnlockWithInstagramService::Unlock(std::shared_ptr<IGood> item, bool /*isForce*/, UnlockCallback callback) {
    if (!item || !PriceOf<InstagramCurrency>(*item)) return false;
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
        Tell(unlockCallback, false);
        return false;
    }
    // Works on a local copy, so a table found through the locator is not kept and is looked up
    // again for the next request.
    auto goods = goods_;
    if (auto* locator = ServiceLocator::Instance(); !goods && locator && locator->Has<Shop::ZestoShop::ZestoShopGoods>())
        goods = locator->Get<Shop::ZestoShop::ZestoShopGoods>();
    const auto* row = goods ? goods->FindById(item->InventoryId()) : nullptr;
    if (!row) {
        engine::Log::Error("No goods row for '{}': its page cannot be opened", item->InventoryId());
        Tell(callback, false);
        return true;
    }
    if (!engine::Application::OpenURL(row->additionalInfo)) {
        engine::Log::Error("The page of '{}' could not be opened: '{}'", item->InventoryId(), row->additionalInfo);
        Tell(callback, false);
        return true;
    }
    // Stored after the page has opened, so a failed attempt leaves an earlier pending request in
    // place.
    itemToUnlock = std::move(item);
    unlockCallback = std::move(callback);
    return true;
}

void UnlockWithInstagramService::OnApplicationPaused(bool paused) {
    if (paused || !itemToUnlock) return;
    // The request is emptied before the callback runs, so a callback that starts a new unlock does
    // not have it wiped here.
    auto item = std::move(itemToUnlock);
    auto callback = std::move(unlockCallback);
    itemToUnlock.reset();
    unlockCallback = nullptr;
    GrantAndTell(item, callback);
}

}  // namespace Shop::Impl
