/*
 * Defines a currency kind that differs from its siblings only in class and name.
 */
#pragma once

#include "game_data/shop/BaseCurrency.h"

namespace Shop::Impl {

class AdCurrency final : public BaseCurrency<AdCurrency> {
public:
    static constexpr const char* FullTypeName = "Shop.Impl.AdCurrency";
    using BaseCurrency::BaseCurrency;
};

}  // namespace Shop::Impl
