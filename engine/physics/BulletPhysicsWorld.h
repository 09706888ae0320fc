#pragma once

#include "engine/physics/IPhysicsWorld.h"

#include <memory>

namespace engine::physics {

// The physics world over Bullet. Each fixed step runs exactly one Bullet sub-step, so a force
// applied for one fixed step acts for that step. Contacts are found by comparing the touching
// collider pairs after each step with those of the step before; enters and exits go to the
// collider's object and to its body's object.
class BulletPhysicsWorld : public IPhysicsWorld {
public:
    explicit BulletPhysicsWorld(PhysicsSettings settings = PhysicsSettings());
    ~BulletPhysicsWorld() override;
    BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
    BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;

    void Step(float fixedDeltaTime) override;

    const PhysicsSettings& Settings() const override;
    void SetGravity(const glm::vec3& gravity) override;
    void SetLayersCollide(int a, int b, bool collide) override;

    void AddCollider(Collider& collider) override;
    void RemoveCollider(Collider& collider) override;
    void ColliderChanged(Collider& collider) override;
    void AddRigidbody(Rigidbody& body) override;
    void RemoveRigidbody(Rigidbody& body) override;
    void RigidbodyChanged(Rigidbody& body) override;
    void AddJoint(Joint& joint) override;
    void RemoveJoint(Joint& joint) override;

    glm::vec3 Velocity(const Rigidbody& body) override;
    void SetVelocity(Rigidbody& body, const glm::vec3& velocity) override;
    glm::vec3 AngularVelocity(const Rigidbody& body) override;
    void SetAngularVelocity(Rigidbody& body, const glm::vec3& velocity) override;
    void AddForce(Rigidbody& body, const glm::vec3& force, ForceMode mode) override;
    void AddForceAtPosition(Rigidbody& body, const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode) override;
    void AddTorque(Rigidbody& body, const glm::vec3& torque, ForceMode mode) override;
    glm::vec3 Position(const Rigidbody& body) override;
    glm::quat Rotation(const Rigidbody& body) override;
    void SetPosition(Rigidbody& body, const glm::vec3& position) override;
    void SetRotation(Rigidbody& body, const glm::quat& rotation) override;
    void MovePosition(Rigidbody& body, const glm::vec3& position) override;
    void MoveRotation(Rigidbody& body, const glm::quat& rotation) override;
    bool IsSleeping(const Rigidbody& body) override;
    void Sleep(Rigidbody& body) override;
    void WakeUp(Rigidbody& body) override;

    std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                          float maxDistance, uint32_t layerMask,
                                          QueryTriggerInteraction triggers) override;
    void OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers,
                       std::vector<Collider*>& out) override;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
