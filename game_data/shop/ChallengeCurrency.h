/*
 * Defines a currency kind whose amount, copying and text form all come from BaseCurrency.
 */
#pragma once

#include "game_data/shop/BaseCurrency.h"

namespace Shop::Impl {

class ChallengeCurrency final : public BaseCurrency<ChallengeCurrency> {
public:
    static constexpr const char* FullTypeName = "Shop.Impl.ChallengeCurrency";
    using BaseCurrency::BaseCurrency;
};

}  // namespace Shop::Impl
