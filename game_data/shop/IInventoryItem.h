#pragma once

#include "game_data/shop/InventoryType.h"

#include <string>

namespace Shop {

// Anything the player can own; ownership is decided by the inventory id alone.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual InventoryType GetInventoryType() const = 0;
    virtual const std::string& InventoryId() const = 0;
};

}  // namespace Shop
