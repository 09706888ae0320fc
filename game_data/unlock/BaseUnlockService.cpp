/*
 * Holds the profile model the unlock services work on, and grants a good by converting it through
 * the subclass and adding the result to that profile.
 */
#include "game_data/unlock/BaseUnlockService.h"

#include <stdexcept>

namespace Shop::Impl {

BaseUnlockService::BaseUnlockService(std::shared_ptr<Profile::IUserProfileModel> userProfileModel)
    : _userProfileModel(std::move(userProfileModel)) {
    // Checked once here, so UnlockInternal can use the model without a test.
    if (!_userProfileModel) throw std::invalid_argument("an unlock service needs a profile model");
}

bool BaseUnlockService::UnlockInternal(const std::shared_ptr<IGood>& item) {
    return _userProfileModel->AddItem(ConvertGoodToInventory(item));
}

}  // namespace Shop::Impl
