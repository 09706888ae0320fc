#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/motion/AnimationCurve.h"

#include <glm/glm.hpp>

#include <functional>

namespace engine {
class Rigidbody;
}

// Shuttles its body between two ends without end, moving and turning to each end's pose on the
// physics step. The leg toward `fromTransfrom` uses the from-values, or the to-values when
// isUseFromAsTo is set.
class MovingObstacle : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // Puts the body at the end it starts from and starts the first leg after startDelay.
    void StartMove();
    // Stops where it is.
    void StopMove();
    // Runs the next leg, then the one after it, and so on.
    void ChangeDirection();
    // Moves and turns the body to the end pose over `duration`, both after `delay`; `callback`
    // runs once when the move ends. A zero duration reaches the end at the next physics step.
    void MoveAndRotate(const glm::vec3& endPosition, float delay, const engine::AnimationCurve& moveCurve,
                       const engine::AnimationCurve& rotateCurve, const glm::vec3& endEulerAngle, float duration,
                       std::function<void()> callback);

    float FromDuration() const { return isUseFromAsTo ? toDuration : fromDuration; }
    float FromDelay() const { return isUseFromAsTo ? toDelay : fromDelay; }
    const engine::AnimationCurve& FromAnimationCurve() const {
        return isUseFromAsTo ? toAnimationCurve : fromAnimationCurve;
    }
    const engine::AnimationCurve& FromRotateAnimationCurve() const {
        return isUseFromAsTo ? toRotateAnimationCurve : fromRotateAnimationCurve;
    }
    bool IsCurrentTo() const { return isCurrentTo; }

    // Editor settings.
    engine::Ref<engine::Rigidbody> movingTransform;
    bool isTo = true;
    engine::Ref<engine::Transform> toTransform;
    engine::Ref<engine::Transform> fromTransfrom;
    float startDelay = 0.f;
    float toDuration = 0.f;
    engine::AnimationCurve toAnimationCurve;
    float toDelay = 0.f;
    engine::AnimationCurve toRotateAnimationCurve;
    bool isUseFromAsTo = false;
    float fromDuration = 0.f;
    float fromDelay = 0.f;
    engine::AnimationCurve fromAnimationCurve;
    engine::AnimationCurve fromRotateAnimationCurve;

private:
    bool isCurrentTo = false;
};
