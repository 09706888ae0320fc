#pragma once

#include "game_data/shop/IGood.h"
#include "game_data/shop/IShopItem.h"

namespace Shop {

class IZestoShopItem : public IShopItem, public IGood {
public:
    // Both bases declare these; one answer serves both.
    bool IsLocked() const override = 0;
    int CategoryId() const override = 0;
};

}  // namespace Shop
