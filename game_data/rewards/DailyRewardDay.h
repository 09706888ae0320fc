#pragma once

#include "game_data/shop/InventoryType.h"
#include "game_data/shop/ZestoShopGoods.h"

// What the daily-reward calendar gives on one day.
struct DailyRewardDay {
    enum class Kind { Coins, Gift, Skin };

    Kind kind = Kind::Coins;
    int coins = 0;
    Shop::InventoryType inventoryType = Shop::InventoryType::None;
    Shop::ZestoShop::ZestoShopGoods::GoodType goodType = Shop::ZestoShop::ZestoShopGoods::GoodType::DefaultMan;
};
