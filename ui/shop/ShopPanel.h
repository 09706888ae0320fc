#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"
#include "game_data/shop/IShopItem.h"
#include "game_data/shop/ZestoShopCategory.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui::Screens::Shop {
class ShopListElement;
}

// One page of the skin shop: up to `maxElementsCount` tiles of one category.
class ShopPanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    void Initialize(Shop::ZestoShop::ZestoShopCategory category);
    // A new tile for the item; false when the page is full (or no tile can be made).
    bool TryAddElement(const std::shared_ptr<Shop::IShopItem>& item);

    Shop::ZestoShop::ZestoShopCategory Category() const { return category; }
    const std::vector<engine::Ref<Ui::Screens::Shop::ShopListElement>>& Elements() const { return elements; }
    const std::vector<std::string>& ItemIds() const { return itemIds; }

    // Editor settings.
    engine::ResourceRef<engine::GameObject> elementTemplate;
    engine::Ref<engine::Transform> elementsParentTransform;
    int maxElementsCount = 9;

private:
    Shop::ZestoShop::ZestoShopCategory category = Shop::ZestoShop::ZestoShopCategory::BuyWithCoins;
    std::vector<engine::Ref<Ui::Screens::Shop::ShopListElement>> elements;
    std::vector<std::string> itemIds;
};
