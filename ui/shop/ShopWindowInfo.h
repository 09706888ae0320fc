#pragma once

// Passed to the shop window: which tab it opens on.
struct ShopWindowInfo {
    bool isHumanShop = true;
};
