/*
 * Names the shop's categories; each value is the index of its name in kCategoryNames.
 */
#pragma once

namespace Shop::ZestoShop {

enum class ZestoShopCategory { BuyWithCoins = 0, BuyWithAds = 1, BuyWithKeys = 2, Legendary = 3 };

}  // namespace Shop::ZestoShop
