#pragma once

#include "game_data/shop/ICurrency.h"
#include "game_data/shop/IInventoryItem.h"

#include <memory>

namespace Shop {

// An inventory good: a goods row paired with its price and whether the player lacks it.
class IGood : public virtual IInventoryItem {
public:
    virtual int CategoryId() const = 0;
    virtual std::shared_ptr<ICurrency> Value() const = 0;
    virtual bool IsLocked() const = 0;
};

}  // namespace Shop
