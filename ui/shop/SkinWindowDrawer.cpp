/*
 * Builds and owns the single preview view in the shop. DrawSkin removes the old view, instantiates
 * the new skin under the ball or character root, then dresses it or marks it to spin, and Update
 * turns a marked ball each frame. The view and the spin flag change together through Invalidate,
 * which keeps a character from inheriting a ball's rotation.
 */
#include "ui/shop/SkinWindowDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "engine/render/Renderer.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/RandomDanceAnimation.h"

#include <vector>

namespace Ui::Screens::Shop {

void SkinWindowDrawer::Fields(engine::FieldVisitor& v) {
    v.Field("RootSkin", RootSkin);
    v.Field("BallRootSkin", BallRootSkin);
    v.Field("lightObject", lightObject);
    v.Field("ballRotateSpeeds", ballRotateSpeeds);
    v.Field("blackMaterial", blackMaterial);
}

void SkinWindowDrawer::Awake() {
    if (!lightObject) return;
    // The light stays dark for the first half second. The callback tests its own Ref in case the
    // light has gone, and SetTarget(this) lets OnDestroy cancel the call.
    lightObject->SetActive(false);
    engine::Ref<engine::GameObject> light = lightObject;
    engine::TweenManager::DelayedCall(0.5f, [light] {
        if (light) light->SetActive(true);
    }).SetTarget(this);
}

void SkinWindowDrawer::Update() {
    if (!isNeedRotateAnimation || !_currentView) return;
    engine::Transform& view = _currentView->GetTransform();
    // Scaling by frame time makes the speed independent of frame rate: the default 90 degrees a
    // second about y is 1.5 degrees in a 1/60 s frame.
    view.SetLocalEulerAngles(view.LocalEulerAngles() + ballRotateSpeeds * engine::Time::DeltaTime());
}

void SkinWindowDrawer::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void SkinWindowDrawer::DrawSkin(const std::shared_ptr<::Shop::IShopItem>& skin,
                                const ::Shop::ZestoShop::ZestoShopSettings* zestoShopSettings, bool isDarkPreview) {
    // Compares the item object, not its id. The view is tested too, so a skin whose template
    // failed to load, or whose view was invalidated, is built again on the next call.
    if (skin && skin == _currentSkin && _currentView) return;
    Invalidate();
    _currentSkin = skin;
    if (!skin) return;

    const bool isBall = skin->GetInventoryType() == ::Shop::InventoryType::Ball;
    engine::Transform* parent = isBall ? BallRootSkin.Get() : RootSkin.Get();
    if (!parent) parent = &GetTransform();
    engine::GameObject* view = engine::Instantiate(skin->SkinPrefab(), parent);
    if (!view) {
        engine::Log::Error("SkinWindowDrawer: the skin '{}' has no template '{}'; nothing to preview", skin->InventoryId(),
                           skin->SkinPrefab());
        return;
    }
    _currentView = engine::Ref<engine::GameObject>(view);
    if (isBall) {
        isNeedRotateAnimation = true;
    } else {
        if (auto* human = view->GetComponentInChildren<HumanInfo>(true)) human->CreateHuman(true, false, false, false);
        if (auto* dance = view->GetComponentInChildren<RandomDanceAnimation>(true)) dance->PlayDace();
    }
    const auto* category = zestoShopSettings
                               ? zestoShopSettings->Find(static_cast<::Shop::ZestoShop::ZestoShopCategory>(skin->CategoryId()))
                               : nullptr;
    if (isDarkPreview && skin->IsLocked() && category && category->IsBlackIconAvailable) Darken(*view);
    view->GetTransform().SetLocalPosition(glm::vec3(0.f));
}

// Leaves _currentSkin set, so CurrentSkin can still name an item while no view exists.
void SkinWindowDrawer::Invalidate() {
    if (_currentView) engine::Lifecycle::Destroy(*_currentView);
    _currentView.Reset();
    isNeedRotateAnimation = false;
}

void SkinWindowDrawer::Destroy() {
    Invalidate();
    if (lightObject) lightObject->SetActive(false);
}

void SkinWindowDrawer::Darken(engine::GameObject& view) const {
    for (auto* renderer : view.GetComponentsInChildren<engine::Renderer>(true)) {
        // One entry per material slot: a renderer with three slots gets blackMaterial three times,
        // so no part keeps its own look.
        renderer->SetSharedMaterials(std::vector<std::string>(renderer->MaterialCount(), blackMaterial));
    }
}

}  // namespace Ui::Screens::Shop
