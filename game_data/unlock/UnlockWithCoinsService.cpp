/*
 * Takes the coins first and grants second, so a failed payment never reaches the grant; a forced
 * unlock skips both payment and refund.
 */
#include "game_data/unlock/UnlockWithCoinsService.h"

#include "engine/core/Log.h"
#include "game_data/shop/CoinCurrency.h"

namespace Shop::Impl {

bool UnlockWithCoinsService::Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) {
    const auto* price = item ? PriceOf<CoinCurrency>(*item) : nullptr;
    // False means the good has no coin price; from here on the return is true and the callback
    // carries the outcome.
    if (!price) return false;
    const float cost = price->Amount();
    if (!isForce && !UserProfileModel()->UpdateWallet<CoinCurrency>(-cost)) {
        Tell(callback, false);
        return true;
    }
    if (!UnlockInternal(item)) {
        // The skin could not be saved: give the coins back so nothing is lost.
        if (!isForce && !UserProfileModel()->UpdateWallet<CoinCurrency>(cost))
            engine::Log::Error("Could not refund {} coins for '{}'", cost, item->InventoryId());
        Tell(callback, false);
        return true;
    }
    Tell(callback, true);
    return true;
}

}  // namespace Shop::Impl
