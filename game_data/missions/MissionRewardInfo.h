#pragma once

#include "game_data/shop/IShopItem.h"
#include "game_data/shop/ZestoShopGoods.h"

#include <chrono>
#include <memory>
#include <optional>

// The mission gift: the gift box, or the special-event skin while that event runs.
struct MissionRewardInfo {
    bool isGift = true;
    std::shared_ptr<Shop::IShopItem> item;
    const Shop::ZestoShop::ZestoShopGoods::ZestoShopGood* good = nullptr;
    // Local wall-clock reading of the event's end.
    std::optional<std::chrono::system_clock::time_point> endDateTime;
};
