#pragma once

#include "game_data/unlock/ZestoUnlockService.h"

namespace Shop::Impl {

// Key-priced skins are granted as they are won; the key balance is not touched.
class UnlockWithKeysService : public ZestoUnlockService {
public:
    using ZestoUnlockService::ZestoUnlockService;
    bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) override;
};

}  // namespace Shop::Impl
