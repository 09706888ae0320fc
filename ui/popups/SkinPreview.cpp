/*
 * Makes, draws and removes one preview object, and looks up the shop data a popup needs for it.
 * The drawer reference is the only state: while it is empty, Draw and Destroy do nothing. Create
 * therefore has to come before Draw, while the static lookups need no preview.
 */
#include "ui/popups/SkinPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "ui/shop/SkinWindowDrawer.h"

#include <glm/gtc/quaternion.hpp>

void SkinPreview::Create(const std::string& templatePath) {
    // A repeated Create removes the earlier preview first, even when the new path is empty.
    Destroy();
    if (templatePath.empty()) return;
    const glm::vec3 position(kWorldPosition);
    engine::GameObject* object = engine::Instantiate(templatePath, position, glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!object) return;
    auto* drawer = object->GetComponent<Ui::Screens::Shop::SkinWindowDrawer>();
    if (!drawer) {
        engine::Log::Error("Skin preview template '{}' has no SkinWindowDrawer", templatePath);
        // Without a drawer nothing here would hold the instance, so it is removed at once.
        engine::Lifecycle::Destroy(*object);
        return;
    }
    drawer_ = drawer;
}

void SkinPreview::Draw(const std::shared_ptr<Shop::IShopItem>& item, const Shop::ZestoShop::ZestoShopSettings* settings) {
    if (auto* drawer = drawer_.Get(); drawer && item) drawer->DrawSkin(item, settings, false);
}

void SkinPreview::Destroy() {
    if (auto* drawer = drawer_.Get()) engine::Lifecycle::Destroy(drawer->GetGameObject());
    drawer_ = {};
}

std::shared_ptr<Shop::IShopItem> SkinPreview::FindItem(const Shop::IShop* shop, std::string_view inventoryId) {
    if (!shop) return nullptr;
    // Null entries are skipped and the first match wins.
    for (const auto& item : shop->Goods())
        if (item && item->InventoryId() == inventoryId) return item;
    return nullptr;
}

std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> SkinPreview::Goods() {
    using Shop::ZestoShop::ZestoShopGoods;
    if (auto* locator = ServiceLocator::Instance(); locator && locator->Has<ZestoShopGoods>()) return locator->Get<ZestoShopGoods>();
    return ZestoShopGoods::LoadDefault();
}

std::shared_ptr<Shop::IShop> SkinPreview::Shop() {
    // Null also comes back when the locator lives but holds no shop; FindItem accepts that null.
    if (auto* locator = ServiceLocator::Instance(); locator && locator->Has<Shop::IShop>()) return locator->Get<Shop::IShop>();
    engine::Log::Error("No shop: the player-data registry is not alive");
    return nullptr;
}
