/*
 * Turns the distance moved between physics steps into the animator's "Forward" and "Right" values
 * and switches between moving and dancing. FixedUpdate derives both values, the two Change methods
 * write them, and CheckOnDance compares the last written pair with zero to start or break off a
 * dance. While the figure stands, each finished dance raises an event that starts the next pause
 * and dance. SetAnimator has to come before Play, which resets this state and starts the first
 * cycle.
 */
#include "gameplay/EnemyAnimation.h"

#include "gameplay/DanceStep.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "gameplay/EnemyAnimationEvent.h"

#include <cmath>

namespace {

// A step this short counts as standing still.
constexpr float kStill = 1e-6f;

float Sign(float value) { return value > 0.f ? 1.f : (value < 0.f ? -1.f : 0.f); }

// An empty id would name every tween without one.
void KillTag(const std::string& id) {
    if (!id.empty()) engine::TweenManager::Kill(id);
}

}  // namespace

void EnemyAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("useDanceSpeed", useDanceSpeed);
    v.Field("danceSpeedCoefficient", danceSpeedCoefficient);
    v.Field("useSpeed", useSpeed);
    v.Field("speedCoefficient", speedCoefficient);
    v.Field("controller", controller);
    v.Field("timeForDanceAnimation", timeForDanceAnimation);
}

void EnemyAnimation::DisableAnimation() {
    if (auto* a = animator.Get()) a->SetEnabled(false);
}

void EnemyAnimation::EnableAnimation() {
    if (auto* a = animator.Get()) a->SetEnabled(true);
}

void EnemyAnimation::SetAnimator(engine::anim::Animator* value) { animator = value; }

// Replaces the earlier subscription, so the dance cycle follows the current figure's event; null
// leaves an empty one.
void EnemyAnimation::SetEnemyAnimationEvent(EnemyAnimationEvent* animationEvent) {
    danceEnded_ = animationEvent ? animationEvent->OnIdleDanceEnded.Subscribe([this] { OnDanceEnded(); })
                                 : engine::Subscription();
}

void EnemyAnimation::ChangeRuntimeController(const std::string& controllerPath) {
    if (auto* a = animator.Get()) a->SetControllerPath(controllerPath);
}

void EnemyAnimation::Play() {
    // Drops a dance still pending from an earlier Play, which would otherwise fire into the new
    // cycle.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    KillTag(forwardTweenId);
    KillTag(rightTweenId);
    lastForwardSpeed = lastRightSpeed = 0.f;
    lastForwardAnimationValue = lastRightAnimationValue = 0.f;
    xDirectionValue = zDirectionValue = 0.f;
    isDance = false;
    rigidbody = GetGameObject().GetComponent<engine::Rigidbody>();
    // Starting from the present position keeps the first physics step from reading the distance to
    // an old position as movement.
    lastPosition = GetTransform().Position();
    ++tagGeneration_;
    const std::string tag = std::to_string(InstanceId()) + "_" + std::to_string(tagGeneration_);
    forwardTweenId = "enemy_forward_" + tag;
    rightTweenId = "enemy_right_" + tag;
    // The controller is switched before CheckOnDance, so that the first "Idle" trigger is set with
    // the new controller in place.
    if (!controller.empty()) ChangeRuntimeController(controller);
    CheckOnDance();
}

void EnemyAnimation::FixedUpdate() {
    engine::anim::Animator* a = animator.Get();
    if (!a) return;
    const glm::vec3 position = GetTransform().Position();
    // Previous minus current, so the signs are opposite to the displacement: at yaw 0 a step
    // toward -z gives a forward value of 1.
    xDirectionValue = lastPosition.x - position.x;
    zDirectionValue = lastPosition.z - position.z;
    lastPosition = position;

    float forward = 0.f;
    float right = 0.f;
    if (std::abs(xDirectionValue) >= kStill || std::abs(zDirectionValue) >= kStill) {
        // Direction of motion from +x toward +z, turned by the facing: the larger part is +-1.
        const float alpha = glm::degrees(std::atan2(zDirectionValue, xDirectionValue));
        const float yaw = GetTransform().EulerAngles().y;
        const float phi = glm::radians(alpha + yaw);
        const float c = std::cos(phi);
        const float s = std::sin(phi);
        // Dividing by the larger part stretches the direction to the edge of a unit square,
        // whatever the step length. Differences of 0.03 in x and 0.04 in z at yaw 0 give c = 0.6
        // and s = 0.8, hence right 0.75 and forward 1.
        if (std::abs(c) > std::abs(s)) {
            right = Sign(c);
            forward = s / std::abs(c);
        } else {
            right = c / std::abs(s);
            forward = Sign(s);
        }
    }

    if (forward != lastForwardSpeed) {
        KillTag(forwardTweenId);
        ChangeForwardAnimationSpeed(forward);
    }
    if (right != lastRightSpeed) {
        KillTag(rightTweenId);
        ChangeRightAnimationSpeed(right);
    }
    if (!isDance && forward == 0.f && right == 0.f) CheckOnDance();

    // Runs after the dance check because IdleThenDance sets the speed to 1, which this then
    // overrides. If the matching use flag is off, the speed is left alone.
    if (isDance && useDanceSpeed) {
        a->SetSpeed(danceSpeedCoefficient);
    } else if (!isDance && useSpeed) {
        // This is distance per physics step, not per second, so the coefficient depends on the
        // step length: a step of 0.05 with coefficient 20 plays at speed 1.
        a->SetSpeed(std::sqrt(xDirectionValue * xDirectionValue + zDirectionValue * zDirectionValue) *
                    speedCoefficient);
    }
    lastForwardSpeed = forward;
    lastRightSpeed = right;
}

void EnemyAnimation::ChangeForwardAnimationSpeed(float value) {
    if (auto* a = animator.Get()) a->SetFloat("Forward", value);
    lastForwardAnimationValue = value;
    CheckOnDance();
}

void EnemyAnimation::ChangeRightAnimationSpeed(float value) {
    if (auto* a = animator.Get()) a->SetFloat("Right", value);
    lastRightAnimationValue = value;
    CheckOnDance();
}

// Acts only on a change between still and moving, so repeated calls in the same state do not
// restart the pause.
void EnemyAnimation::CheckOnDance() {
    const bool still = lastForwardAnimationValue == 0.f && lastRightAnimationValue == 0.f;
    if (still && !isDance) {
        OnDanceEnded();
        isDance = true;
    } else if (!still && isDance) {
        // A dance still waiting to start would pull the figure back out of its run.
        engine::TweenManager::Kill(static_cast<const void*>(this));
        if (auto* a = animator.Get()) {
            // Triggers set earlier may still be waiting in the animator; they are cleared so they
            // cannot take the figure out of "Move" later.
            a->ResetTrigger("Dance");
            a->ResetTrigger("Idle");
            a->SetTrigger("Move");
        }
        isDance = false;
    }
}

// Serves both as the start of the first dance and as the handler for each finished one. Passing
// `this` as owner lets Play, CheckOnDance and OnDestroy cancel the pause.
void EnemyAnimation::OnDanceEnded() {
    engine::anim::Animator* a = animator.Get();
    if (!a) return;
    IdleThenDance(*a, timeForDanceAnimation, this);
}

void EnemyAnimation::OnDestroy() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    KillTag(forwardTweenId);
    KillTag(rightTweenId);
}
