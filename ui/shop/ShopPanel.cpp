/*
 * Fills one shop page by creating tiles from a template and recording each item's id beside its
 * tile. Initialize empties both lists and TryAddElement grows them together, so an index means the
 * same item in both. Tiles are left undrawn here; ShopWindow draws them.
 */
#include "ui/shop/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "ui/shop/ShopListElement.h"

void ShopPanel::Fields(engine::FieldVisitor& v) {
    v.Field("elementTemplate", elementTemplate);
    v.Field("elementsParentTransform", elementsParentTransform);
    v.Field("maxElementsCount", maxElementsCount);
}

void ShopPanel::Initialize(Shop::ZestoShop::ZestoShopCategory value) {
    category = value;
    elements.clear();
    itemIds.clear();
}

bool ShopPanel::TryAddElement(const std::shared_ptr<Shop::IShopItem>& item) {
    // A full page is a normal result and is not logged; the caller answers it with a new page.
    if (static_cast<int>(elements.size()) >= maxElementsCount) return false;
    const engine::GameObject* prototype = elementTemplate.Get();
    if (!prototype || !item) {
        engine::Log::Error("{}: no tile template ('{}') or no item", Name(), elementTemplate.Path());
        return false;
    }
    engine::Transform* parent = elementsParentTransform ? elementsParentTransform.Get() : &GetTransform();
    engine::GameObject* tile = engine::Instantiate(*prototype, parent);
    auto* element = tile ? tile->GetComponent<Ui::Screens::Shop::ShopListElement>() : nullptr;
    if (!element) {
        engine::Log::Error("{}: the tile template '{}' has no tile", Name(), elementTemplate.Path());
        // Removes the useless copy so that it does not stay under the parent.
        if (tile) engine::Lifecycle::DestroyImmediate(*tile);
        return false;
    }
    elements.emplace_back(element);
    itemIds.push_back(item->InventoryId());
    return true;
}
