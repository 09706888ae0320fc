#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/motion/AnimationCurve.h"
#include "gameplay/AnimationInfo.h"

#include <glm/glm.hpp>

#include <functional>

namespace engine::anim {
class Animator;
}
class PlayerAnimationEvent;

// The kicker: stands beside the ball, runs up to it on a curved path, kicks at the clip's hit
// event and, when armed, runs back to where it started.
class PlayerAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    // Stands beside the ball at the given position, idle.
    void ChangeBallPosition(const glm::vec3& ballPosition);
    // Runs up to the ball; `hitAction` runs when the foot meets it (the clip's hit event).
    void StartMoveAnimation(std::function<void()> hitAction);
    // After each kick's run, run back to the start and then call `callback`.
    void SetRunAfterHit(std::function<void()> callback);
    void AimingUpdate() { isAimingStarted = true; }
    void SetAnimator(engine::anim::Animator* animator);
    void SetPLayerAnimationEvents(PlayerAnimationEvent* playerAnimationEvent);
    void RunOnStartPLace(std::function<void()> callback);

    bool IsRunning() const { return isNeedMoveOnCurve; }
    bool IsAimingStarted() const { return isAimingStarted; }
    bool IsRunAfterShot() const { return isRunAfterShot; }
    glm::vec3 BeginPosition() const { return beginPosition; }
    engine::anim::Animator* GetAnimator() const { return animator.Get(); }

    // Editor settings.
    float yPosition = 0.f;
    float zOffset = 0.f;
    float xOffset = 0.f;
    float endZOffset = 0.f;
    float endXOffset = 0.f;
    float moveTime = 0.f;
    engine::AnimationCurve playerMoveAnimationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float curveScale = 0.f;
    AnimationInfo moveOnStartPlaceAnimationInfo;

private:
    void OnBallHit();
    void OnHitRunEnded();

    glm::vec3 ballPos{0.f};
    float currentTime = 0.f;
    glm::vec3 distance{0.f};
    glm::vec3 beginPosition{0.f};
    bool isNeedMoveOnCurve = false;
    std::function<void()> hitCallback;
    bool isAimingStarted = false;
    engine::Ref<engine::anim::Animator> animator;
    std::function<void()> humanRunEndedCallback;
    bool isRunAfterShot = false;
    engine::Subscription ballHit_;
    engine::Subscription runEnded_;
};
