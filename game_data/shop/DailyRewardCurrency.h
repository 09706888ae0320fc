/*
 * Defines a separate class for this currency, since a currency's kind is its class.
 */
#pragma once

#include "game_data/shop/BaseCurrency.h"

namespace Shop::Impl {

class DailyRewardCurrency final : public BaseCurrency<DailyRewardCurrency> {
public:
    static constexpr const char* FullTypeName = "Shop.Impl.DailyRewardCurrency";
    using BaseCurrency::BaseCurrency;
};

}  // namespace Shop::Impl
