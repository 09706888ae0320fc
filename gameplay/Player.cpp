/*
 * Builds the kicker's character model from the current skin and rebuilds it when the profile
 * reports a skin change. Awake makes the first model, Start subscribes to the change event, and
 * OnHumanSkinUpdated swaps the old model for a new one through the same CreateHuman.
 */
#include "gameplay/Player.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Bone.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerAnimation.h"

namespace {

void SetLayerInHierarchy(engine::Transform& root, int layer) {
    root.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : root.Children()) SetLayerInHierarchy(*child, layer);
}

}  // namespace

void Player::Fields(engine::FieldVisitor& v) {
    v.Field("content", content);
    v.Field("controller", controller);
    v.Field("playerLayer", playerLayer);
}

void Player::Awake() {
    // Must be found before CreateHuman, which passes it the model's animator and events.
    playerAnimation = GetGameObject().GetComponent<PlayerAnimation>();
    CreateHuman();
}

void Player::Start() {
    // Without a profile model there is no subscription, and the model built in Awake stays.
    if (StatisticsManager* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel()) {
        skinUpdated_ = statistics->UserProfileModel()->OnHumanSkinUpdated().Subscribe(
            [this](const std::string&) { OnHumanSkinUpdated(); });
    }
}

void Player::CreateHuman() {
    // A content asset set on this component wins; Conten::Find() is used only when the setting is
    // empty. With no skin found, no model is made.
    const Conten* source = content.Empty() ? Conten::Find() : content.Get();
    const HumanInfo* skin = source ? source->GetHuman() : nullptr;
    if (!skin) return;
    engine::GameObject* model = engine::Instantiate(skin->GetGameObject(), &GetTransform());
    if (!model) return;
    model->GetTransform().SetLocalPosition(glm::vec3(0.f));
    GetGameObject().SetLayer(playerLayer);
    HumanInfo* info = model->GetComponent<HumanInfo>();
    currentHumanInfo = info;
    LevelManager* manager = LevelManager::Instance();
    const bool moon = manager && manager->CurrentStagesType() == StageType::Moon;
    info->CreateHuman(true, false, moon, false);
    if (PlayerAnimation* driver = playerAnimation.Get()) {
        if (engine::anim::Animator* animator = info->GetAnimator()) {
            if (!controller.empty()) animator->SetControllerPath(controller);
            driver->SetAnimator(animator);
        } else {
            engine::Log::Error("Skin model '{}' has no animator; the kicker does not animate", model->Name());
        }
        driver->SetPLayerAnimationEvents(info->GetPlayerAnimationEvent());
    }
    for (auto& bone : info->Bones()) {
        if (Bone* b = bone.Get()) b->DestroyBone();
    }
    // Done after the model is attached, so its whole tree gets the layer, not just this object.
    SetLayerInHierarchy(GetTransform(), playerLayer);
}

void Player::OnHumanSkinUpdated() {
    if (HumanInfo* model = currentHumanInfo.Get()) {
        // Switched off first, so the old model is already inactive while its replacement is built.
        model->GetGameObject().SetActive(false);
        engine::Lifecycle::Destroy(model->GetGameObject());
    }
    // Cleared up front: if CreateHuman returns early, CurrentHumanInfo gives null rather than the
    // discarded model.
    currentHumanInfo = nullptr;
    if (PlayerAnimation* driver = playerAnimation.Get()) driver->SetEnabled(false);
    CreateHuman();
    if (PlayerAnimation* driver = playerAnimation.Get()) driver->SetEnabled(true);
}

void Player::OnDestroy() { skinUpdated_.Unsubscribe(); }
