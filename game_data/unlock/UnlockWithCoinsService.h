#pragma once

#include "game_data/unlock/ZestoUnlockService.h"

namespace Shop::Impl {

// Charges the coin price (unless forced), then grants.
class UnlockWithCoinsService : public ZestoUnlockService {
public:
    using ZestoUnlockService::ZestoUnlockService;
    bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) override;
};

}  // namespace Shop::Impl
