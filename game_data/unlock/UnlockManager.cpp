/*
 * Answers an unlock request at once for an owned item, and otherwise offers the item to the
 * services in list order until one takes it.
 */
#include "game_data/unlock/UnlockManager.h"

#include <stdexcept>

namespace Shop::Impl {

UnlockManager::UnlockManager(std::shared_ptr<Profile::IUserProfileModel> profileModel,
                             std::shared_ptr<std::vector<std::shared_ptr<IUnlockService>>> unlockServices)
    : _profileModel(std::move(profileModel)), _unlockService(std::move(unlockServices)) {
    if (!_profileModel || !_unlockService) throw std::invalid_argument("UnlockManager needs a model and its services");
}

bool UnlockManager::Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) {
    if (!item) {
        if (callback) callback(false);
        return false;
    }
    if (!IsLocked(*item)) {
        if (callback) callback(true);
        return true;
    }
    // Null entries are skipped. A service that returns true has taken over the duty to tell the
    // callback.
    for (auto& service : *_unlockService) {
        if (service && service->Unlock(item, isForce, callback)) return true;
    }
    // A service that is still waiting for its video also returned false, so the callback can hear
    // false now and true later.
    if (callback) callback(false);
    return false;
}

}  // namespace Shop::Impl
