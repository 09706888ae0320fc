/*
 * Grants a good that has a SpecialMissionCurrency price; the force flag changes nothing, since no
 * payment is taken here.
 */
#include "game_data/unlock/UnlockWithSpecialMissionsService.h"

#include "game_data/shop/SpecialMissionCurrency.h"

namespace Shop::Impl {

bool UnlockWithSpecialMissionsService::Unlock(std::shared_ptr<IGood> item, bool /*isForce*/, UnlockCallback callback) {
    if (!item || !PriceOf<SpecialMissionCurrency>(*item)) return false;
    GrantAndTell(item, callback);
    return true;
}

}  // namespace Shop::Impl
