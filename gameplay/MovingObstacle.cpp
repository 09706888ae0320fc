/*
 * Drives a physics body back and forth between two poses with tweens. StartMove places the body
 * and queues a delayed ChangeDirection; that picks a leg, MoveAndRotate runs it as a move tween
 * and a turn tween, and the move's completion calls ChangeDirection again, which keeps the loop
 * going. Both tweens and the opening wait carry this object as their target, so StopMove can end
 * the whole cycle with one Kill.
 */
#include "gameplay/MovingObstacle.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/CurveField.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

void MovingObstacle::Fields(engine::FieldVisitor& v) {
    v.Field("movingTransform", movingTransform);
    v.Field("isTo", isTo);
    v.Field("toTransform", toTransform);
    v.Field("fromTransfrom", fromTransfrom);
    v.Field("startDelay", startDelay);
    v.Field("toDuration", toDuration);
    CurveField(v, "toAnimationCurve", toAnimationCurve);
    v.Field("toDelay", toDelay);
    CurveField(v, "toRotateAnimationCurve", toRotateAnimationCurve);
    v.Field("isUseFromAsTo", isUseFromAsTo);
    v.Field("fromDuration", fromDuration);
    v.Field("fromDelay", fromDelay);
    CurveField(v, "fromAnimationCurve", fromAnimationCurve);
    CurveField(v, "fromRotateAnimationCurve", fromRotateAnimationCurve);
}

void MovingObstacle::Start() {
    // An unset body is quietly left alone here; StartMove called directly logs it as an error.
    if (movingTransform) StartMove();
}

void MovingObstacle::OnDestroy() { StopMove(); }

void MovingObstacle::StartMove() {
    if (!movingTransform) {
        engine::Log::Error("MovingObstacle on \"{}\": movingTransform is not set; it does not move", Name());
        return;
    }
    if (!toTransform || !fromTransfrom) {
        engine::Log::Error("MovingObstacle on \"{}\": {} is not set; it does not move", Name(),
                           toTransform ? "fromTransfrom" : "toTransform");
        return;
    }
    // Ends any cycle already running, so a second StartMove does not leave two loops pulling at
    // the body.
    StopMove();
    // The body begins at the end opposite its first target: with isTo true it is placed at
    // fromTransfrom and its first leg heads for toTransform.
    const engine::Transform& begin = isTo ? *fromTransfrom : *toTransform;
    movingTransform->SetPosition(begin.Position());
    movingTransform->SetRotation(begin.Rotation());
    isCurrentTo = isTo;
    engine::Sequence wait = engine::TweenManager::CreateSequence();
    wait.AppendInterval(startDelay > 0.f ? startDelay : 0.f);
    wait.AppendCallback([this] { ChangeDirection(); });
    wait.SetTarget(this);
}

void MovingObstacle::StopMove() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void MovingObstacle::ChangeDirection() {
    if (!toTransform || !fromTransfrom) return;
    if (isCurrentTo) {
        MoveAndRotate(toTransform->Position(), toDelay, toAnimationCurve, toRotateAnimationCurve,
                      toTransform->EulerAngles(), toDuration, [this] { ChangeDirection(); });
    } else {
        MoveAndRotate(fromTransfrom->Position(), FromDelay(), FromAnimationCurve(), FromRotateAnimationCurve(),
                      fromTransfrom->EulerAngles(), FromDuration(), [this] { ChangeDirection(); });
    }
    // Flipped once the leg is queued, so the completion callback takes the other way. While the
    // body travels to toTransform, isCurrentTo is therefore already false.
    isCurrentTo = !isCurrentTo;
}

void MovingObstacle::MoveAndRotate(const glm::vec3& endPosition, float delay, const engine::AnimationCurve& moveCurve,
                                   const engine::AnimationCurve& rotateCurve, const glm::vec3& endEulerAngle,
                                   float duration, std::function<void()> callback) {
    if (!movingTransform) return;
    engine::Ref<engine::Rigidbody> body = movingTransform;
    const float wait = delay > 0.f ? delay : 0.f;
    const float time = duration > 0.f ? duration : 0.f;

    // Both legs read where the body is when they begin, after the delay.
    auto moveFrom = std::make_shared<std::optional<glm::vec3>>();
    // Shared between the getter and setter lambdas, which would otherwise each hold their own copy
    // of the progress.
    auto moveProgress = std::make_shared<float>(0.f);
    engine::TweenManager::To(
        [moveProgress] { return *moveProgress; },
        [body, moveFrom, moveProgress, endPosition](float t) {
            *moveProgress = t;
            if (!body) return;
            if (!*moveFrom) *moveFrom = body->Position();
            // At t 0.25 a body that began at x 2 with its end at x 6 is sent to x 3.
            body->MovePosition(**moveFrom + (endPosition - **moveFrom) * t);
        },
        1.f, time)
        .SetEase(moveCurve)
        .SetDelay(wait)
        .SetUpdate(engine::TweenUpdateMode::Fixed)
        .SetTarget(this)
        .OnComplete([callback = std::move(callback)] {
            // Only the move tween reports completion, so a leg advances the loop once, not twice.
            if (callback) callback();
        });

    const glm::quat endRotation = engine::Transform::FromEuler(endEulerAngle);
    auto turnFrom = std::make_shared<std::optional<glm::quat>>();
    auto turnProgress = std::make_shared<float>(0.f);
    engine::TweenManager::To(
        [turnProgress] { return *turnProgress; },
        [body, turnFrom, turnProgress, endRotation](float t) {
            *turnProgress = t;
            if (!body) return;
            if (!*turnFrom) *turnFrom = body->Rotation();
            // The shortest way round: slerp picks it once both ends lie in one hemisphere.
            glm::quat end = endRotation;
            // A quaternion and its negative are the same rotation, so flipping the sign changes
            // only the path taken, not the final pose.
            if (glm::dot(**turnFrom, end) < 0.f) end = -end;
            body->MoveRotation(glm::slerp(**turnFrom, end, t));
        },
        1.f, time)
        .SetEase(rotateCurve)
        .SetDelay(wait)
        .SetUpdate(engine::TweenUpdateMode::Fixed)
        .SetTarget(this);
}
