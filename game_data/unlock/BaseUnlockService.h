#pragma once

#include "game_data/profile/IUserProfileModel.h"
#include "game_data/unlock/IUnlockService.h"

#include <memory>

namespace Shop::Impl {

class BaseUnlockService : public IUnlockService, public std::enable_shared_from_this<BaseUnlockService> {
public:
    explicit BaseUnlockService(std::shared_ptr<Profile::IUserProfileModel> userProfileModel);

    const std::shared_ptr<Profile::IUserProfileModel>& UserProfileModel() const { return _userProfileModel; }

    bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) override = 0;
    virtual std::shared_ptr<IInventoryItem> ConvertGoodToInventory(const std::shared_ptr<IGood>& item) = 0;

protected:
    // Adds the item to the profile; false when the profile could not save it.
    bool UnlockInternal(const std::shared_ptr<IGood>& item);
    // The price of the item when it is of currency class T, else null.
    template <class T>
    static const T* PriceOf(const IGood& item) {
        auto value = item.Value();
        return value ? dynamic_cast<const T*>(value.get()) : nullptr;
    }
    static void Tell(const UnlockCallback& callback, bool result) {
        if (callback) callback(result);
    }
    // Grants and tells the callback whether the grant was saved.
    void GrantAndTell(const std::shared_ptr<IGood>& item, const UnlockCallback& callback) {
        Tell(callback, UnlockInternal(item));
    }

private:
    std::shared_ptr<Profile::IUserProfileModel> _userProfileModel;
};

}  // namespace Shop::Impl
