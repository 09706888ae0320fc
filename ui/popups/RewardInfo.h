#pragma once

#include "game_data/shop/IShopItem.h"

#include <memory>

// One reward of the key chest, the gift box or an end screen: a skin or coins.
class RewardInfo {
public:
    bool isSkin = false;
    std::shared_ptr<Shop::IShopItem> shopItem;  // the skin when isSkin
    int coinsCount = 0;                          // the coins otherwise
};
