/*
 * Grants a good priced in ChallengeCurrency without charging the wallet; false means no such
 * price, and the callback stays silent.
 */
#include "game_data/unlock/UnlockWithChallengeService.h"

#include "game_data/shop/ChallengeCurrency.h"

namespace Shop::Impl {

bool UnlockWithChallengeService::Unlock(std::shared_ptr<IGood> item, bool /*isForce*/, UnlockCallback callback) {
    if (!item || !PriceOf<ChallengeCurrency>(*item)) return false;
    GrantAndTell(item, callback);
    return true;
}

}  // namespace Shop::Impl
