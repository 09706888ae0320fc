/*
 * Turns the keeper's sideways motion into the animator's "Speed" value. Each fixed step compares x
 * with the previous step and takes the sign of the change; when that sign differs from the last
 * one, a tween carries lastAnimationValue to the new target. The tween is keyed by this component,
 * so a new one can replace it and OnDestroy can end it.
 */
#include "gameplay/GoalKeeperAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenManager.h"

#include <cmath>

void GoalKeeperAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("useSpeed", useSpeed);
    v.Field("speedCoefficient", speedCoefficient);
    v.Field("goalKeeperController", goalKeeperController);
}

void GoalKeeperAnimation::DisableAnimation() {
    if (auto* a = animator.Get()) a->SetEnabled(false);
}

void GoalKeeperAnimation::EnableAnimation() {
    if (auto* a = animator.Get()) a->SetEnabled(true);
}

void GoalKeeperAnimation::SetAnimator(engine::anim::Animator* value) {
    animator = value;
    if (value && !goalKeeperController.empty()) value->SetControllerPath(goalKeeperController);
}

void GoalKeeperAnimation::Play() {
    lastPosition = GetTransform().Position();
    lastSpeed = 0.f;
}

void GoalKeeperAnimation::FixedUpdate() {
    if (!animator) return;
    const glm::vec3 position = GetTransform().Position();
    // Last minus current, so moving from x 2.0 to 1.9 gives 0.1 and a target of 1.
    const float dx = lastPosition.x - position.x;
    const float target = std::abs(dx) < 1e-6f ? 0.f : (dx > 0.f ? 1.f : -1.f);
    if (target != lastSpeed) {
        // Two tweens must not write "Speed" at once. The new one starts from lastAnimationValue,
        // where the old one stopped, so the pose does not jump.
        engine::TweenManager::Kill(static_cast<const void*>(this));
        // Measured once, at the change of direction, and held for the whole blend.
        const float stepSpeed = std::abs(dx) * speedCoefficient;
        engine::Ref<engine::anim::Animator> target_(animator);
        engine::TweenManager::To([this] { return lastAnimationValue; },
                                 [this, target_, stepSpeed](float value) {
                                     lastAnimationValue = value;
                                     engine::anim::Animator* a = target_.Get();
                                     if (!a) return;
                                     a->SetFloat("Speed", value);
                                     if (useSpeed) a->SetSpeed(value == 0.f ? 1.f : stepSpeed);
                                 },
                                 target, kBlendTime)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this);
    }
    lastSpeed = target;
    lastPosition = position;
}

void GoalKeeperAnimation::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }
