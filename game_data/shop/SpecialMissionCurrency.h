/*
 * Marks a price as earned by special missions; CreatePrice builds it with amount 0.
 */
#pragma once

#include "game_data/shop/BaseCurrency.h"

namespace Shop::Impl {

class SpecialMissionCurrency final : public BaseCurrency<SpecialMissionCurrency> {
public:
    static constexpr const char* FullTypeName = "Shop.Impl.SpecialMissionCurrency";
    using BaseCurrency::BaseCurrency;
};

}  // namespace Shop::Impl
