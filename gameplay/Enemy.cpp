/*
 * Builds the opponent's visible figure from the current skin and connects it to the animation
 * drivers and the ragdoll, which sit on the enemy itself and outlast any one figure. Awake finds
 * those components, Start makes the first figure, and a skin update swaps it through the same
 * CreateHuman path. Emoji requests go to whichever figure is current and are dropped when there is
 * none. Update turns the figure into a ragdoll once the ground test finds nothing below.
 */
#include "gameplay/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Conten.h"
#include "gameplay/EnemyAnimation.h"
#include "gameplay/GoalKeeperAnimation.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Ragdoll.h"

namespace {

// Without a LevelManager the location is Field, which rules out both the moon hat and the unforced
// beach ring.
StageType CurrentLocation() {
    LevelManager* manager = LevelManager::Instance();
    return manager ? manager->CurrentStagesType() : StageType::Field;
}

}  // namespace

void Enemy::Fields(engine::FieldVisitor& v) {
    v.Field("isFlamingoAvailable", isFlamingoAvailable);
    v.Field("isCosmosHatAvailable", isCosmosHatAvailable);
    v.Field("testHumanInfo", testHumanInfo);
    v.Field("isForceFlamingo", isForceFlamingo);
    v.Field("isStageFlamingoAvailable", isStageFlamingoAvailable);
    v.Field("checkOnGround", checkOnGround);
    v.Field("downHumanOffset", downHumanOffset);
    v.Field("downHumanRadius", downHumanRadius);
}

void Enemy::Awake() {
    // Any of the three components may be absent; later code tests each before use.
    ragdoll = GetGameObject().GetComponent<::Ragdoll>();
    if (ragdoll) {
        ragdollEnabled_ = ragdoll->OnRagdollEnable.Subscribe([this] {
            // The figure is looked up when the event fires, so the subscription stays valid across
            // skin changes.
            if (HumanInfo* model = currentHumanInfo.Get()) model->TryShowEmoji(EmojiShowType::OnRagdoll);
        });
    }
    enemyAnimation = GetGameObject().GetComponent<::EnemyAnimation>();
    goalKeeperAnimation = GetGameObject().GetComponent<::GoalKeeperAnimation>();
}

void Enemy::Start() {
    // The preview figure goes before the real one is made, so that the enemy does not end up
    // wearing both.
    if (HumanInfo* preview = testHumanInfo.Get()) engine::Lifecycle::Destroy(preview->GetGameObject());
    CreateHuman();
    if (StatisticsManager* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel()) {
        skinUpdated_ = statistics->UserProfileModel()->OnHumanSkinUpdated().Subscribe(
            [this](const std::string&) { OnHumanSkinUpdated(); });
    }
}

// isFlamingoAvailable is a master switch: when it is false, even isForceFlamingo gives no ring.
// Forcing only bypasses the beach and stage conditions.
bool Enemy::IsFlamingoAvailable() const {
    return isFlamingoAvailable && ((CurrentLocation() == StageType::Beach && isStageFlamingoAvailable) || isForceFlamingo);
}

// Leaves currentHumanInfo untouched when there is no content, skin or instance, so a caller
// replacing a figure has to clear it first.
void Enemy::CreateHuman() {
    const Conten* content = Conten::Find();
    const HumanInfo* skin = content ? content->GetHuman() : nullptr;
    if (!skin) return;
    engine::GameObject* model = engine::Instantiate(skin->GetGameObject(), &GetTransform());
    if (!model) return;
    model->GetTransform().SetLocalPosition(glm::vec3(0.f));
    HumanInfo* info = model->GetComponent<HumanInfo>();
    currentHumanInfo = info;
    const auto equipment =
        info->CreateHuman(false, IsFlamingoAvailable(), isCosmosHatAvailable && CurrentLocation() == StageType::Moon, true);
    if (::EnemyAnimation* driver = enemyAnimation.Get()) {
        // The animator must be set before Play, which starts the idle and dance cycle on it.
        driver->SetAnimator(info->GetAnimator());
        driver->SetEnemyAnimationEvent(info->GetEnemyAnimationEvent());
        driver->Play();
    }
    if (::GoalKeeperAnimation* driver = goalKeeperAnimation.Get()) {
        driver->SetAnimator(info->GetAnimator());
        driver->Play();
    }
    if (::Ragdoll* body = ragdoll.Get()) {
        // The ragdoll gets the new figure's bones before it is played with the equipment that
        // figure was given.
        body->FillBones(info->Bones());
        body->Play(equipment);
    }
}

void Enemy::OnHumanSkinUpdated() {
    if (HumanInfo* model = currentHumanInfo.Get()) {
        // Out of the world at once: its limbs would otherwise meet the new model's this frame.
        model->GetGameObject().SetActive(false);
        engine::Lifecycle::Destroy(model->GetGameObject());
    }
    // Cleared here so that emoji requests find no figure if CreateHuman returns early.
    currentHumanInfo = nullptr;
    // The disable calls act on the old figure's animator. CreateHuman then hands the drivers the
    // new one, which is what the enable calls below reach.
    if (auto* driver = enemyAnimation.Get()) driver->DisableAnimation();
    if (auto* driver = goalKeeperAnimation.Get()) driver->DisableAnimation();
    CreateHuman();
    if (auto* driver = enemyAnimation.Get()) driver->EnableAnimation();
    if (auto* driver = goalKeeperAnimation.Get()) driver->EnableAnimation();
}

bool Enemy::IsGroundLost() const {
    const HumanInfo* model = currentHumanInfo.Get();
    // The offset is added in world axes and does not turn with the figure: a model at (2, 1, 3)
    // with offset (0, -0.5, 0) is tested around (2, 0.5, 3).
    const glm::vec3 center = (model ? model->GetTransform().Position() : GetTransform().Position()) + downHumanOffset;
    // Every collider in reach is looked at, so the figure's own limbs cannot crowd the ground out
    // of a fixed-size answer; its own bones and attachments, and triggers, are no ground.
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(center, downHumanRadius, engine::Physics::kAllLayers,
                                        engine::QueryTriggerInteraction::Ignore)) {
        // Bones are checked through the ragdoll's own list, and the parent test then covers the
        // enemy's other colliders.
        if (ragdoll && ragdoll->IsContainColliderInBone(collider)) continue;
        if (collider->GetTransform().IsChildOf(GetTransform())) continue;
        return false;
    }
    return true;
}

void Enemy::Update() {
    // Once in ragdoll the test stops, so a fall is triggered once and not on every frame.
    if (!checkOnGround || !ragdoll || ragdoll->InRagdoll()) return;
    if (IsGroundLost()) ragdoll->EnableRagdoll();
}

void Enemy::ShowEmojiOnGoal() {
    if (HumanInfo* model = currentHumanInfo.Get()) model->TryShowEmoji(EmojiShowType::OnGoal);
}

void Enemy::ShowOnNewStage() {
    if (HumanInfo* model = currentHumanInfo.Get()) model->TryShowEmoji(EmojiShowType::OnNewStage);
}

void Enemy::ShowOnTarget() {
    if (HumanInfo* model = currentHumanInfo.Get()) model->TryShowEmoji(EmojiShowType::OnTarget);
}

void Enemy::OnDestroy() {
    // Both handlers capture `this`, so they must not outlive the enemy.
    ragdollEnabled_.Unsubscribe();
    skinUpdated_.Unsubscribe();
}
