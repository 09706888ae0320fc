#pragma once

#include "game_data/shop/IShopItem.h"

#include <memory>

// Passed to the skin offer: a forced item is given free.
struct BuyHumanPopupInfo {
    std::shared_ptr<Shop::IShopItem> forcedShopItem;
};
