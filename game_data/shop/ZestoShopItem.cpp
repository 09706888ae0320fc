/*
 * Builds the immutable item that the inventory and the shop hand out: a caller fills a Builder,
 * and Build passes its values to the constructor.
 */
#include "game_data/shop/ZestoShopItem.h"

#include <utility>

namespace Shop::Impl {

ZestoShopItem::ZestoShopItem(InventoryType inventoryType, std::string inventoryId, std::string name,
                             Shop::ZestoShop::ZestoShopCategory category, std::shared_ptr<ICurrency> value,
                             bool locked, std::string icon, std::string skinPrefab)
    : inventoryType_(inventoryType),
      inventoryId_(std::move(inventoryId)),
      name_(std::move(name)),
      category_(category),
      value_(std::move(value)),
      locked_(locked),
      icon_(std::move(icon)),
      skinPrefab_(std::move(skinPrefab)) {}

// Copies the fields and leaves the builder as it was, so it can build again; items built from it
// share one price object.
std::shared_ptr<ZestoShopItem> ZestoShopItem::Builder::Build() const {
    return std::make_shared<ZestoShopItem>(inventoryType, inventoryId, name, category, value, isLocked, icon,
                                           skinPrefab);
}

}  // namespace Shop::Impl
