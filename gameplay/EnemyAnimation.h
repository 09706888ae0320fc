#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/IAnimation.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Rigidbody;
}
namespace engine::anim {
class Animator;
}
class EnemyAnimationEvent;

// A defender's animation: it dances while it stands still and blends its locomotion by the
// direction it moves relative to where it faces ("Forward" and "Right", the larger one at +-1).
class EnemyAnimation : public engine::Component, public IAnimation {
public:
    void Fields(engine::FieldVisitor& v) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void DisableAnimation() override;
    void EnableAnimation() override;
    // Starts over: clears the blend state and starts the dance loop.
    void Play() override;
    void SetAnimator(engine::anim::Animator* animator) override;

    // Used by the moving goal: the animator gets another controller.
    void ChangeRuntimeController(const std::string& controllerPath);
    void SetEnemyAnimationEvent(EnemyAnimationEvent* animationEvent);
    void ChangeForwardAnimationSpeed(float value);
    void ChangeRightAnimationSpeed(float value);
    // Starts dancing when both blend values are 0, leaves the dance when either is not.
    void CheckOnDance();
    // Rests, then dances again after timeForDanceAnimation.
    void OnDanceEnded();

    bool IsDance() const { return isDance; }
    float LastForwardAnimationValue() const { return lastForwardAnimationValue; }
    float LastRightAnimationValue() const { return lastRightAnimationValue; }
    engine::anim::Animator* GetAnimator() const { return animator.Get(); }

    // Editor settings.
    bool useDanceSpeed = false;
    float danceSpeedCoefficient = 1.f;
    bool useSpeed = false;
    float speedCoefficient = 1.f;
    std::string controller;
    float timeForDanceAnimation = 0.2f;

private:
    glm::vec3 lastPosition{0.f};
    engine::Ref<engine::anim::Animator> animator;
    engine::Ref<engine::Rigidbody> rigidbody;
    float lastForwardSpeed = 0.f;
    float lastRightSpeed = 0.f;
    float lastRightAnimationValue = 0.f;
    float lastForwardAnimationValue = 0.f;
    bool isDance = false;
    float xDirectionValue = 0.f;
    float zDirectionValue = 0.f;
    std::string forwardTweenId;
    std::string rightTweenId;
    int tagGeneration_ = 0;
    engine::Subscription danceEnded_;
};
