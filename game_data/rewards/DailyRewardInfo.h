#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_data/shop/InventoryType.h"
#include "game_data/shop/ZestoShopGoods.h"

// One day of the daily-reward calendar: a skin when inventoryType is not None, else the gift
// box when isGift, else coinAmount coins.
struct DailyRewardInfo {
    Shop::InventoryType inventoryType = Shop::InventoryType::None;
    Shop::ZestoShop::ZestoShopGoods::GoodType goodType = Shop::ZestoShop::ZestoShopGoods::GoodType::DefaultMan;
    bool isGift = false;
    int coinAmount = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("inventoryType", inventoryType, Shop::ZestoShop::ZestoShopGoods::InventoryTypeNames());
        v.Field("goodType", goodType, Shop::ZestoShop::ZestoShopGoods::GoodTypeNames());
        v.Field("isGift", isGift);
        v.Field("coinAmount", coinAmount);
    }
};
