#pragma once

#include "engine/core/Ref.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/IShopItem.h"

#include <memory>
#include <string>
#include <string_view>

namespace Shop::ZestoShop { class ZestoShopSettings; class ZestoShopGoods; }
namespace Ui::Screens::Shop { class SkinWindowDrawer; }

// A popup's own 3D skin preview: made from the preview template far from the level, drawn with
// a skin in its own colours, and removed when the popup hides.
class SkinPreview {
public:
    static constexpr float kWorldPosition = 2000.f;

    // Makes the preview; logs and stays empty when the template makes no preview.
    void Create(const std::string& templatePath);
    void Draw(const std::shared_ptr<Shop::IShopItem>& item, const Shop::ZestoShop::ZestoShopSettings* settings);
    void Destroy();
    Ui::Screens::Shop::SkinWindowDrawer* Drawer() const { return drawer_.Get(); }

    // The shop's current item object with that inventory id (every listing makes new ones).
    static std::shared_ptr<Shop::IShopItem> FindItem(const Shop::IShop* shop, std::string_view inventoryId);

    // The registry's goods table, else the shipped one.
    static std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> Goods();
    // The registry's shop facade; null (logged) without a registry.
    static std::shared_ptr<Shop::IShop> Shop();

private:
    engine::Ref<Ui::Screens::Shop::SkinWindowDrawer> drawer_;
};
