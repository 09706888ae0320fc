#pragma once

#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

// The physics back-end as the scene sees it. Colliders, bodies and joints register while they
// are enabled and tell the world when their settings change; the world reads their fields and the
// transforms of their objects. The engine calls Step once per fixed step, after the components'
// FixedUpdate; the world advances by exactly that step (one sub-step) and delivers the contact
// callbacks it found before returning.
//
// Gameplay talks to the Rigidbody, Collider and Physics facades, never to a world directly.
class IPhysicsWorld {
public:
    virtual ~IPhysicsWorld() = default;
    virtual void Step(float fixedDeltaTime) = 0;

    virtual const PhysicsSettings& Settings() const = 0;
    virtual void SetGravity(const glm::vec3& gravity) = 0;
    virtual void SetLayersCollide(int a, int b, bool collide) = 0;

    virtual void AddCollider(Collider& collider) = 0;
    virtual void RemoveCollider(Collider& collider) = 0;
    // Shape, size, centre, trigger flag or layer changed.
    virtual void ColliderChanged(Collider& collider) = 0;
    virtual void AddRigidbody(Rigidbody& body) = 0;
    virtual void RemoveRigidbody(Rigidbody& body) = 0;
    // Mass, drag, gravity, kinematic flag or frozen axes changed.
    virtual void RigidbodyChanged(Rigidbody& body) = 0;
    virtual void AddJoint(Joint& joint) = 0;
    virtual void RemoveJoint(Joint& joint) = 0;

    // Body state. Values passed in are finite: the facades refuse the others.
    virtual glm::vec3 Velocity(const Rigidbody& body) = 0;
    virtual void SetVelocity(Rigidbody& body, const glm::vec3& velocity) = 0;
    virtual glm::vec3 AngularVelocity(const Rigidbody& body) = 0;
    virtual void SetAngularVelocity(Rigidbody& body, const glm::vec3& velocity) = 0;
    virtual void AddForce(Rigidbody& body, const glm::vec3& force, ForceMode mode) = 0;
    virtual void AddForceAtPosition(Rigidbody& body, const glm::vec3& force, const glm::vec3& position,
                                    ForceMode mode) = 0;
    virtual void AddTorque(Rigidbody& body, const glm::vec3& torque, ForceMode mode) = 0;
    virtual glm::vec3 Position(const Rigidbody& body) = 0;
    virtual glm::quat Rotation(const Rigidbody& body) = 0;
    // Places the body at once (and its transform).
    virtual void SetPosition(Rigidbody& body, const glm::vec3& position) = 0;
    virtual void SetRotation(Rigidbody& body, const glm::quat& rotation) = 0;
    // A kinematic body travels there during the next step, meeting what lies on the way; a
    // dynamic one is placed there.
    virtual void MovePosition(Rigidbody& body, const glm::vec3& position) = 0;
    virtual void MoveRotation(Rigidbody& body, const glm::quat& rotation) = 0;
    virtual bool IsSleeping(const Rigidbody& body) = 0;
    virtual void Sleep(Rigidbody& body) = 0;
    virtual void WakeUp(Rigidbody& body) = 0;

    // Every collider the sphere meets moving from `origin` along `direction` for `maxDistance`,
    // nearest first. A collider the sphere overlaps at the start is hit at distance 0 when the cast
    // moves deeper into it, and not when it moves out of it.
    virtual std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                  float maxDistance, uint32_t layerMask,
                                                  QueryTriggerInteraction triggers) = 0;
    // Every collider touching or inside the sphere, each once, appended to `out`.
    virtual void OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                               QueryTriggerInteraction triggers, std::vector<Collider*>& out) = 0;
};

}  // namespace engine::physics
