/*
 * Grants a good that carries a DailyRewardCurrency price at once; for other goods it returns false
 * without calling back.
 */
#include "game_data/unlock/UnlockWithDailyMissionsService.h"

#include "game_data/shop/DailyRewardCurrency.h"

namespace Shop::Impl {

bool UnlockWithDailyMissionsService::Unlock(std::shared_ptr<IGood> item, bool /*isForce*/, UnlockCallback callback) {
    if (!item || !PriceOf<DailyRewardCurrency>(*item)) return false;
    GrantAndTell(item, callback);
    return true;
}

}  // namespace Shop::Impl
