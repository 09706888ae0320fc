/*
 * Pushes the obstacle's body once, when a collider whose object carries BallPhysics enters the
 * trigger; other colliders leave the single use unspent.
 */
#include "gameplay/RagdollObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/BallPhysics.h"

#include <glm/geometric.hpp>

namespace {
constexpr float kMinSpeed = 0.00001f;
}

void RagdollObstacle::Fields(engine::FieldVisitor& v) { v.Field("forceCoefficient", forceCoefficient); }

void RagdollObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!isRagdollAvailable) return;
    const BallPhysics* ball = other.GetGameObject().GetComponent<BallPhysics>();
    if (!ball) return;
    // Spent before the body is looked up, so an obstacle without a Rigidbody logs its error once.
    isRagdollAvailable = false;
    engine::Rigidbody* body = GetGameObject().GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Log::Error("RagdollObstacle on \"{}\": no Rigidbody to push", Name());
        return;
    }
    const glm::vec3 velocity = ball->Velocity();
    const float speed = glm::length(velocity);
    // The threshold avoids dividing by a speed near zero. A velocity of (3, 0, 4) has speed 5 and
    // direction (0.6, 0, 0.8); a coefficient of 2 makes the force (6, 0, 8).
    const glm::vec3 direction = speed > kMinSpeed ? velocity / speed : glm::vec3(0.f);
    body->AddForce(direction * speed * forceCoefficient, engine::ForceMode::Force);
}
