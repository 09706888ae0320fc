#pragma once

#include "game_data/shop/IGood.h"

#include <functional>
#include <memory>

namespace Shop {

using UnlockCallback = std::function<void(bool)>;

class IUnlockService {
public:
    virtual ~IUnlockService() = default;
    // True when this service has taken the item (it has told or will tell the callback);
    // false when the next service is to be asked. The callback may be empty.
    virtual bool Unlock(std::shared_ptr<IGood> item, bool isForce, UnlockCallback callback) = 0;
};

}  // namespace Shop
