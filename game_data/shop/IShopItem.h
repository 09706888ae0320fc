#pragma once

#include "game_data/shop/IInventoryItem.h"

#include <string>

namespace Shop {

// A goods row as the shop lists it. Icon and skin template are resource paths.
class IShopItem : public virtual IInventoryItem {
public:
    virtual const std::string& Icon() const = 0;
    virtual const std::string& SkinPrefab() const = 0;
    virtual bool IsLocked() const = 0;
    virtual int CategoryId() const = 0;
    virtual float Cost() const = 0;
    virtual const std::string& Name() const = 0;
};

}  // namespace Shop
