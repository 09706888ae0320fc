/*
 * Marks a price as paid in keys; the constructors come from BaseCurrency.
 */
#pragma once

#include "game_data/shop/BaseCurrency.h"

namespace Shop::Impl {

class KeyCurrency final : public BaseCurrency<KeyCurrency> {
public:
    static constexpr const char* FullTypeName = "Shop.Impl.KeyCurrency";
    using BaseCurrency::BaseCurrency;
};

}  // namespace Shop::Impl
