/*
 * Uses the KeyCurrency price as a test of kind, never as a cost, and then grants straight away.
 */
#include "game_data/unlock/UnlockWithKeysService.h"

#include "game_data/shop/KeyCurrency.h"

namespace Shop::Impl {

bool UnlockWithKeysService::Unlock(std::shared_ptr<IGood> item, bool /*isForce*/, UnlockCallback callback) {
    if (!item || !PriceOf<KeyCurrency>(*item)) return false;
    GrantAndTell(item, callback);
    return true;
}

}  // namespace Shop::Impl
