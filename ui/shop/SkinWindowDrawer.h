#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game_data/shop/IShopItem.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Shop::ZestoShop {
class ZestoShopSettings;
}

namespace Ui::Screens::Shop {

// The 3D skin preview, placed far from the level with its own camera (drawing into the render
// target a raw image shows) and light: a character of the skin dressed as the player and
// dancing, or the ball spinning.
class SkinWindowDrawer : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows `skin`; the very item object already shown is not rebuilt. With `isDarkPreview` a
    // locked skin of a black-icon category shows as a silhouette.
    void DrawSkin(const std::shared_ptr<::Shop::IShopItem>& skin, const ::Shop::ZestoShop::ZestoShopSettings* zestoShopSettings,
                  bool isDarkPreview);
    void Invalidate();
    // Removes the view and switches the light off.
    void Destroy();

    engine::GameObject* CurrentView() const { return _currentView.Get(); }
    const std::shared_ptr<::Shop::IShopItem>& CurrentSkin() const { return _currentSkin; }
    bool IsNeedRotateAnimation() const { return isNeedRotateAnimation; }

    // Editor settings.
    engine::Ref<engine::Transform> RootSkin;
    engine::Ref<engine::Transform> BallRootSkin;
    engine::Ref<engine::GameObject> lightObject;
    glm::vec3 ballRotateSpeeds{0.f, 90.f, 0.f};
    std::string blackMaterial;

private:
    void Darken(engine::GameObject& view) const;

    engine::Ref<engine::GameObject> _currentView;
    std::shared_ptr<::Shop::IShopItem> _currentSkin;
    bool isNeedRotateAnimation = false;
};

}  // namespace Ui::Screens::Shop
