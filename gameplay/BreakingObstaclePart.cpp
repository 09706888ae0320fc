/*
 * Reports the ball's hits through OnCollide and leaves the decision to the listener; only a call
 * to Break releases the body and throws it.
 */
#include "gameplay/BreakingObstaclePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "gameplay/Ball.h"

#include <glm/geometric.hpp>

namespace {
// Below this length a vector gives no usable direction, and dividing by zero would yield NaN.
constexpr float kMinDirection = 0.00001f;
}

void BreakingObstaclePart::Fields(engine::FieldVisitor& v) {
    v.Field("minOffset", minOffset);
    v.Field("maxOffset", maxOffset);
    v.Field("forceCoefficient", forceCoefficient);
}

void BreakingObstaclePart::OnCollisionEnter(engine::Collision& collision) {
    if (isBreaking || !collision.collider || !collision.GetGameObject().GetComponent<Ball>()) return;
    OnCollide.Raise(collision.relativeVelocity, collision.GetContact(0).point);
}

void BreakingObstaclePart::Break(const glm::vec3& force, const glm::vec3& position) {
    glm::vec3 offset;
    offset.x = engine::Random::Range(minOffset.x, maxOffset.x);
    offset.y = engine::Random::Range(minOffset.y, maxOffset.y);
    offset.z = engine::Random::Range(minOffset.z, maxOffset.z);
    // Set before the body is looked up, so a part without one stops reporting hits too.
    isBreaking = true;

    engine::Rigidbody* body = GetGameObject().GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Log::Error("BreakingObstaclePart on \"{}\": no Rigidbody to throw", Name());
        return;
    }
    // Forces do not move a kinematic body, so this must precede the impulse.
    body->SetIsKinematic(false);
    const glm::vec3 turned = force + offset;
    const float length = glm::length(turned);
    const glm::vec3 direction = length > kMinDirection ? turned / length : glm::vec3(0.f);
    // The offset changes the direction but not the strength: a force of (3, 0, 4) with coefficient
    // 2 gives an impulse of 10, or none if the offset cancels the force.
    body->AddForceAtPosition(direction * glm::length(force) * forceCoefficient, position, engine::ForceMode::Impulse);
}
