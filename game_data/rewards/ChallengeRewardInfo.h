#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_data/shop/InventoryType.h"
#include "game_data/shop/ZestoShopGoods.h"

// The prize of one challenge level: a skin (inventoryType Human or Ball) or, with inventoryType
// None, coins only.
struct ChallengeRewardInfo {
    Shop::ZestoShop::ZestoShopGoods::GoodType goodType = Shop::ZestoShop::ZestoShopGoods::GoodType::DefaultMan;
    Shop::InventoryType inventoryType = Shop::InventoryType::None;
    int coinAmount = 0;

    bool IsCoinsOnly() const { return inventoryType == Shop::InventoryType::None; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("goodType", goodType, Shop::ZestoShop::ZestoShopGoods::GoodTypeNames());
        v.Field("inventoryType", inventoryType, Shop::ZestoShop::ZestoShopGoods::InventoryTypeNames());
        v.Field("coinAmount", coinAmount);
    }
};
