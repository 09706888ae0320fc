/*
 * Two endless tweens drive the motion: one runs the turn factor from 0 to 1, the other swings the
 * radius. They only write numbers; Move turns those into a position and yaw around the centre's
 * current place, once in Awake and then on each fixed step while canMove holds. Both tweens run in
 * fixed time as well, to keep pace with the steps that read them. Without a Rigidbody the
 * transform is moved directly.
 */
#include "gameplay/CircularMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/CurveField.h"

#include <glm/trigonometric.hpp>

#include <cmath>

void CircularMovement::Fields(engine::FieldVisitor& v) {
    v.Field("center", center);
    v.Field("radius", radius);
    v.Field("useDynamicRadius", useDynamicRadius);
    v.Field("maxRadius", maxRadius);
    v.Field("maxRadiusDuration", maxRadiusDuration);
    CurveField(v, "maxRadiusCurve", maxRadiusCurve);
    v.Field("angleDuration", angleDuration);
    CurveField(v, "angleCurve", angleCurve);
    v.Field("isNeedRotate", isNeedRotate);
    v.Field("useBeginAngle", useBeginAngle);
    v.Field("isStopAfterCollision", isStopAfterCollision);
    v.Field("isKinematicAfterCollision", isKinematicAfterCollision);
    v.Field("useBeginPosition", useBeginPosition);
}

void CircularMovement::Awake() {
    // canMove is still false here, so FixedUpdate does nothing until the component is gone.
    if (!center) {
        engine::Log::Error("CircularMovement on \"{}\": center is not set; it does not move", Name());
        engine::Lifecycle::Destroy(*this);
        return;
    }
    body_ = engine::Ref<engine::Rigidbody>(GetGameObject().GetComponent<engine::Rigidbody>());
    if (!body_) engine::Log::Error("CircularMovement on \"{}\": no Rigidbody; it moves its transform", Name());

    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 middle = center->Position();
    // The start angle comes from where the object stands: 3 units along z from the centre,
    // atan2(3, 0) gives 90 degrees. The distance itself is not used, so the first Move puts the
    // object at radius.
    angleOffset = useBeginPosition ? glm::degrees(std::atan2(position.z - middle.z, position.x - middle.x)) : 0.f;
    beginAngle = useBeginAngle ? GetTransform().EulerAngles().y : 0.f;
    currentAngleFactor = 0.f;
    currentRadius = radius;

    // A zero duration would make a turn (or a swing) with no time to take: that part stands still.
    bool moves = false;
    if (angleDuration > 0.f) {
        // Factors 0 and 1 are the same point of the circle, so the restart shows no jump when the
        // curve runs from 0 to 1.
        engine::TweenManager::To([this] { return currentAngleFactor; }, [this](float f) { currentAngleFactor = f; },
                                 1.f, angleDuration)
            .SetEase(angleCurve)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetUpdate(engine::TweenUpdateMode::Fixed)
            .SetTarget(this);
        moves = true;
    } else {
        engine::Log::Warning("CircularMovement on \"{}\": angleDuration is {}; it does not turn", Name(), angleDuration);
    }
    if (useDynamicRadius) {
        if (maxRadiusDuration > 0.f) {
            engine::TweenManager::To([this] { return currentRadius; }, [this](float r) { currentRadius = r; },
                                     maxRadius, maxRadiusDuration)
                .SetEase(maxRadiusCurve)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetUpdate(engine::TweenUpdateMode::Fixed)
                .SetTarget(this);
            moves = true;
        } else {
            engine::Log::Warning("CircularMovement on \"{}\": maxRadiusDuration is {}; its radius stays {}", Name(),
                                 maxRadiusDuration, radius);
        }
    }
    // A radius swing alone is enough to move: the object then slides in and out along its start
    // angle.
    canMove = moves;
    if (canMove) Move();
}

void CircularMovement::FixedUpdate() {
    if (canMove) Move();
}

// The endless tweens write into this component, so they must end with it.
void CircularMovement::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void CircularMovement::Move() {
    if (!center) return;
    const float angle = CurrentAngle();
    const float theta = glm::radians(angle);
    engine::Rigidbody* body = body_.Get();
    if (isNeedRotate) {
        const glm::vec3 euler = GetTransform().EulerAngles();
        // The yaw falls as the angle grows: angle 90 with beginAngle 30 gives -120.
        const glm::quat rotation = engine::Transform::FromEuler({euler.x, -angle - beginAngle, euler.z});
        if (body) body->MoveRotation(rotation);
        else GetTransform().SetRotation(rotation);
    }
    const glm::vec3 middle = center->Position();
    // Only x and z follow the circle; the height stays the object's own. With the centre at x 1, z
    // 1, radius 2 and angle 90, the target is x 1, z 3.
    const float y = body ? body->Position().y : GetTransform().Position().y;
    const glm::vec3 position(middle.x + std::cos(theta) * currentRadius, y, middle.z + std::sin(theta) * currentRadius);
    if (body) body->MovePosition(position);
    else GetTransform().SetPosition(position);
}

void CircularMovement::OnCollisionEnter(engine::Collision& collision) {
    if (!canMove || !isStopAfterCollision) return;
    if (!collision.collider || !collision.GetGameObject().GetComponent<BallPhysics>()) return;
    if (body_) body_->SetIsKinematic(isKinematicAfterCollision);
    // This stops Move only: the tweens run on, so CurrentAngle and CurrentRadius keep changing
    // after the hit.
    canMove = false;
}
