#pragma once

#include "game_data/unlock/BaseUnlockService.h"

namespace Shop::Impl {

// The good itself goes into the profile (a shop item is also an inventory item).
class ZestoUnlockService : public BaseUnlockService {
public:
    using BaseUnlockService::BaseUnlockService;
    std::shared_ptr<IInventoryItem> ConvertGoodToInventory(const std::shared_ptr<IGood>& item) override { return item; }
};

}  // namespace Shop::Impl
