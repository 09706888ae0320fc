/*
 * Defines the currency kind that AvailableItemsHighlightManager reads as the player's balance.
 */
#pragma once

#include "game_data/shop/BaseCurrency.h"

namespace Shop::Impl {

class CoinCurrency final : public BaseCurrency<CoinCurrency> {
public:
    static constexpr const char* FullTypeName = "Shop.Impl.CoinCurrency";
    using BaseCurrency::BaseCurrency;
};

}  // namespace Shop::Impl
