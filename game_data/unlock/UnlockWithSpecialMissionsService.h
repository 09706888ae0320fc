#pragma once

#include "game_data/unlock/ZestoUnlockService.h"

namespace Shop::Impl {

// Mission-gift skins: granted as they are won.
class UnlockWithSpecialMissionsService : public ZestoUnlockService {
public:
    using ZestoUnlockService::ZestoUnlockService;
    bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) override;
};

}  // namespace Shop::Impl
