#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/motion/AnimationCurve.h"

namespace engine {
class Rigidbody;
}

// Moves its body round a circle about a centre, a full turn every angleDuration, optionally
// with a radius that swings out to maxRadius and back, and optionally facing along the circle.
// A ball hit can stop it for good.
class CircularMovement : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // Degrees from the x axis toward z.
    float CurrentAngle() const { return currentAngleFactor * 360.f + angleOffset; }
    float CurrentRadius() const { return currentRadius; }
    bool CanMove() const { return canMove; }

    // Editor settings.
    engine::Ref<engine::Transform> center;
    float radius = 0.f;
    bool useDynamicRadius = false;
    float maxRadius = 0.f;
    float maxRadiusDuration = 0.f;
    engine::AnimationCurve maxRadiusCurve;
    float angleDuration = 0.f;
    engine::AnimationCurve angleCurve;
    bool isNeedRotate = false;
    bool useBeginAngle = false;
    bool isStopAfterCollision = false;
    bool isKinematicAfterCollision = false;
    bool useBeginPosition = true;

private:
    void Move();

    bool canMove = false;
    float currentAngleFactor = 0.f;
    float currentRadius = 0.f;
    engine::Ref<engine::Rigidbody> body_;
    float angleOffset = 0.f;
    float beginAngle = 0.f;
};
