#pragma once

#include "game_data/profile/IUserProfileModel.h"
#include "game_data/unlock/IUnlockManager.h"

#include <memory>
#include <vector>

namespace Shop::Impl {

// Asks the unlock services in order; an owned item is answered true at once.
class UnlockManager : public IUnlockManager {
public:
    UnlockManager(std::shared_ptr<Profile::IUserProfileModel> profileModel,
                  std::shared_ptr<std::vector<std::shared_ptr<IUnlockService>>> unlockServices);

    bool IsLocked(const IGood& item) const override { return !_profileModel->HasItem(item); }
    bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) override;

private:
    std::shared_ptr<Profile::IUserProfileModel> _profileModel;
    std::shared_ptr<std::vector<std::shared_ptr<IUnlockService>>> _unlockService;
};

}  // namespace Shop::Impl
