#pragma once

#include "game_data/shop/IZestoShopItem.h"
#include "game_data/shop/ZestoShopCategory.h"

#include <memory>
#include <string>

namespace Shop::Impl {

// One skin as the inventory and the shop hand it out. It is both the listed item and the good
// that the unlock services add to the profile. Its locked state is the one at build time.
class ZestoShopItem : public IZestoShopItem {
public:
    class Builder;

    ZestoShopItem(InventoryType inventoryType, std::string inventoryId, std::string name,
                  Shop::ZestoShop::ZestoShopCategory category, std::shared_ptr<ICurrency> value, bool locked,
                  std::string icon, std::string skinPrefab);

    InventoryType GetInventoryType() const override { return inventoryType_; }
    const std::string& InventoryId() const override { return inventoryId_; }
    std::shared_ptr<ICurrency> Value() const override { return value_; }
    Shop::ZestoShop::ZestoShopCategory Category() const { return category_; }
    const std::string& Icon() const override { return icon_; }
    const std::string& SkinPrefab() const override { return skinPrefab_; }
    const std::string& Name() const override { return name_; }
    bool IsLocked() const override { return locked_; }
    int CategoryId() const override { return static_cast<int>(category_); }
    // An item without a price costs 0.
    float Cost() const override { return value_ ? value_->Amount() : 0.f; }

private:
    InventoryType inventoryType_;
    std::string inventoryId_;
    std::string name_;
    Shop::ZestoShop::ZestoShopCategory category_;
    std::shared_ptr<ICurrency> value_;
    bool locked_;
    std::string icon_;
    std::string skinPrefab_;
};

// Unset values stay at their defaults: Human, category 0, no price, icon, template or name,
// not locked.
class ZestoShopItem::Builder {
public:
    InventoryType inventoryType = InventoryType::Human;
    std::string inventoryId;
    Shop::ZestoShop::ZestoShopCategory category = Shop::ZestoShop::ZestoShopCategory::BuyWithCoins;
    std::string name;
    std::shared_ptr<ICurrency> value;
    std::string icon;
    std::string skinPrefab;
    bool isLocked = false;

    int CategoryId() const { return static_cast<int>(category); }
    float Cost() const { return value ? value->Amount() : 0.f; }

    std::shared_ptr<ZestoShopItem> Build() const;
};

}  // namespace Shop::Impl
