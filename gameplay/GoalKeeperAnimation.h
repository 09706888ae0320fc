#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/IAnimation.h"

#include <glm/glm.hpp>

#include <string>

namespace engine::anim {
class Animator;
}

// A goalkeeper's animation: "Speed" follows its sideways motion, +1 moving toward -x and -1
// toward +x, blended over a short time whenever the direction changes.
class GoalKeeperAnimation : public engine::Component, public IAnimation {
public:
    static constexpr float kBlendTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void DisableAnimation() override;
    void EnableAnimation() override;
    void Play() override;
    // Takes the animator and gives it the goalkeeper's controller.
    void SetAnimator(engine::anim::Animator* animator) override;

    float LastAnimationValue() const { return lastAnimationValue; }
    engine::anim::Animator* GetAnimator() const { return animator.Get(); }

    // Editor settings.
    bool useSpeed = false;
    float speedCoefficient = 1.f;
    std::string goalKeeperController;

private:
    glm::vec3 lastPosition{0.f};
    float lastSpeed = 0.f;
    float lastAnimationValue = 0.f;
    engine::Ref<engine::anim::Animator> animator;
};
