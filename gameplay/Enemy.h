#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <glm/glm.hpp>

#include <string>

class EnemyAnimation;
class GoalKeeperAnimation;
class HumanInfo;
class Ragdoll;

// An opponent of a stage (a defender or a goalkeeper): wears the player's current character
// skin in the opponents' materials, falls into its ragdoll when hit or when the ground under it
// goes, and shows emoji faces for its stage.
class Enemy : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowEmojiOnGoal();
    void ShowOnNewStage();
    void ShowOnTarget();

    ::Ragdoll* Ragdoll() const { return ragdoll.Get(); }
    ::EnemyAnimation* EnemyAnimation() const { return enemyAnimation.Get(); }
    ::GoalKeeperAnimation* GoalKeeperAnimation() const { return goalKeeperAnimation.Get(); }
    HumanInfo* CurrentHumanInfo() const { return currentHumanInfo.Get(); }
    // Wears the float ring: allowed here and on a beach stage that allows it, or forced.
    bool IsFlamingoAvailable() const;
    // True when nothing but the figure itself lies within the ground-test sphere.
    bool IsGroundLost() const;

    // Editor settings.
    bool isFlamingoAvailable = true;
    bool isCosmosHatAvailable = true;
    engine::Ref<HumanInfo> testHumanInfo;
    bool isForceFlamingo = false;
    bool isStageFlamingoAvailable = true;
    bool checkOnGround = false;
    glm::vec3 downHumanOffset{0.f};
    float downHumanRadius = 0.f;

private:
    void CreateHuman();
    void OnHumanSkinUpdated();

    engine::Ref<::Ragdoll> ragdoll;
    engine::Ref<::EnemyAnimation> enemyAnimation;
    engine::Ref<::GoalKeeperAnimation> goalKeeperAnimation;
    engine::Ref<HumanInfo> currentHumanInfo;
    engine::Subscription ragdollEnabled_;
    engine::Subscription skinUpdated_;
};
