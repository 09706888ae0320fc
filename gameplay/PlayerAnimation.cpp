/*
 * Moves the kicker through a shot: ChangeBallPosition places it relative to the ball,
 * StartMoveAnimation and Update run it up along a curve, and animation events fire the hit action
 * and, if asked for, the run back. The order matters: the run-up uses the ballPos stored by
 * ChangeBallPosition, and the run back returns to the beginPosition stored by StartMoveAnimation.
 */
#include "gameplay/PlayerAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/CurveField.h"
#include "gameplay/PlayerAnimationEvent.h"

#include <algorithm>

void PlayerAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("yPosition", yPosition);
    v.Field("zOffset", zOffset);
    v.Field("xOffset", xOffset);
    v.Field("endZOffset", endZOffset);
    v.Field("endXOffset", endXOffset);
    v.Field("moveTime", moveTime);
    CurveField(v, "playerMoveAnimationCurve", playerMoveAnimationCurve);
    v.Field("curveScale", curveScale);
    v.Field("moveOnStartPlaceAnimationInfo", moveOnStartPlaceAnimationInfo);
}

void PlayerAnimation::SetAnimator(engine::anim::Animator* value) { animator = value; }

void PlayerAnimation::SetPLayerAnimationEvents(PlayerAnimationEvent* playerAnimationEvent) {
    // Null drops both subscriptions; otherwise the new ones replace those of an earlier model.
    if (!playerAnimationEvent) {
        ballHit_.Unsubscribe();
        runEnded_.Unsubscribe();
        return;
    }
    ballHit_ = playerAnimationEvent->OnBallHit.Subscribe([this] { OnBallHit(); });
    runEnded_ = playerAnimationEvent->OnHitRunEnded.Subscribe([this] { OnHitRunEnded(); });
}

void PlayerAnimation::ChangeBallPosition(const glm::vec3& ballPosition) {
    GetTransform().SetPosition({ballPosition.x + xOffset, yPosition, ballPosition.z + zOffset});
    ballPos = ballPosition;
    if (auto* a = animator.Get()) {
        // Clears a kick still pending from the last shot, so it cannot fire from the idle pose.
        a->ResetTrigger("Hit");
        a->SetTrigger("IdleHit");
    }
    isAimingStarted = false;
}

void PlayerAnimation::StartMoveAnimation(std::function<void()> hitAction) {
    // With the ball at x 1 and endXOffset -0.5 the run ends at x 0.5; the height comes from
    // yPosition, not from the ball.
    const glm::vec3 end{ballPos.x + endXOffset, yPosition, ballPos.z + endZOffset};
    beginPosition = GetTransform().Position();
    distance = end - beginPosition;
    currentTime = 0.f;
    isNeedMoveOnCurve = true;
    if (auto* a = animator.Get()) {
        a->ResetTrigger("RunBack");
        a->SetTrigger("IdleHit");
        a->SetTrigger("Hit");
        a->ResetTrigger("IdleHit");
    }
    hitCallback = std::move(hitAction);
}

void PlayerAnimation::Update() {
    if (!isNeedMoveOnCurve) return;
    currentTime += engine::Time::DeltaTime();
    if (currentTime >= moveTime) {
        currentTime = moveTime;
        isNeedMoveOnCurve = false;
    }
    const float t = moveTime > 0.f ? std::clamp(currentTime / moveTime, 0.f, 1.f) : 0.f;
    // The z shift is the curve's lead over a straight line: at t 0.5 with v 0.7 and curveScale 2
    // it adds 0.4. A curve that ends at 1 adds nothing at the finish.
    const float v = playerMoveAnimationCurve.Evaluate(t);
    // The curve bends the straight run forward or back along z.
    GetTransform().SetPosition({beginPosition.x + distance.x * t, beginPosition.y + distance.y * t,
                                beginPosition.z + distance.z * t + (v - t) * curveScale});
}

void PlayerAnimation::OnBallHit() {
    if (hitCallback) hitCallback();
}

// Only arms the run back; it begins when the OnHitRunEnded event arrives.
void PlayerAnimation::SetRunAfterHit(std::function<void()> callback) {
    isRunAfterShot = true;
    humanRunEndedCallback = std::move(callback);
}

void PlayerAnimation::OnHitRunEnded() {
    if (isRunAfterShot) RunOnStartPLace(humanRunEndedCallback);
}

void PlayerAnimation::RunOnStartPLace(std::function<void()> callback) {
    if (auto* a = animator.Get()) a->SetTrigger("RunBack");
    engine::Transform& transform = GetTransform();
    // The tween lambdas hold a Ref and check it on each use, since the transform may be gone
    // before the tween ends.
    engine::Ref<engine::Transform> moved(&transform);
    engine::TweenManager::To([moved] { return moved ? moved->Position() : glm::vec3(0.f); },
                             [moved](glm::vec3 p) {
                                 if (moved) moved->SetPosition(p);
                             },
                             beginPosition, moveOnStartPlaceAnimationInfo.duration)
        .SetEase(moveOnStartPlaceAnimationInfo.curve)
        .SetTarget(this)
        .OnComplete([this, callback = std::move(callback)] {
            if (auto* a = animator.Get()) a->SetTrigger("IdleHit");
            if (callback) callback();
        });
}

// The run back's completion lambda holds this, so the tween must not outlive the component.
void PlayerAnimation::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }
