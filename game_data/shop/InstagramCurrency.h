#pragma once

#include "game_data/shop/BaseCurrency.h"

// The price kind of skins unlocked by following the game's page.
class InstagramCurrency final : public Shop::Impl::BaseCurrency<InstagramCurrency> {
public:
    static constexpr const char* FullTypeName = "InstagramCurrency";
    using BaseCurrency::BaseCurrency;
};
