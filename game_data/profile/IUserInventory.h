/*
 * Describes what the player owns as two lists of shared pointers, currencies and items. The
 * non-const getters return references, so a caller can edit a list in place or replace it whole
 * through its setter.
 */
#pragma once

#include "game_data/shop/ICurrency.h"
#include "game_data/shop/IInventoryItem.h"

#include <memory>
#include <vector>

namespace Profile {

using CurrencyList = std::vector<std::shared_ptr<Shop::ICurrency>>;
using ItemList = std::vector<std::shared_ptr<Shop::IInventoryItem>>;

class IUserInventory {
public:
    virtual ~IUserInventory() = default;
    // The wallet.
    virtual CurrencyList& Currencies() = 0;
    virtual const CurrencyList& Currencies() const = 0;
    virtual void SetCurrencies(CurrencyList currencies) = 0;
    // The owned skins.
    virtual ItemList& Items() = 0;
    virtual const ItemList& Items() const = 0;
    virtual void SetItems(ItemList items) = 0;
};

}  // namespace Profile
