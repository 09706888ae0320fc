/*
 * Implements the physics interface without simulating: registrations, forces and steps are
 * dropped, while settings and direct placements still take effect. Poses are read from and written
 * to the objects' transforms, so no body state is held here. Only the settings last between calls.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/IPhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

// A world with nothing in it: bodies never move, nothing touches and queries find nothing.
class NullPhysicsWorld : public IPhysicsWorld {
public:
    NullPhysicsWorld() = default;
    explicit NullPhysicsWorld(PhysicsSettings settings) : settings_(std::move(settings)) {}

    void Step(float) override {}

    const PhysicsSettings& Settings() const override { return settings_; }
    // Settings are really changed, so gravity and layer pairs read back as they were last set.
    void SetGravity(const glm::vec3& gravity) override { settings_.gravity = gravity; }
    void SetLayersCollide(int a, int b, bool collide) override { settings_.SetLayersCollide(a, b, collide); }

    // Nothing is recorded, yet a collider or joint still keeps its pointer to this world and goes
    // through the usual add and remove calls.
    void AddCollider(Collider&) override {}
    void RemoveCollider(Collider&) override {}
    void ColliderChanged(Collider&) override {}
    void AddRigidbody(Rigidbody&) override {}
    void RemoveRigidbody(Rigidbody&) override {}
    void RigidbodyChanged(Rigidbody&) override {}
    void AddJoint(Joint&) override {}
    void RemoveJoint(Joint&) override {}

    // Zero even straight after SetVelocity or AddForce, since neither stores anything.
    glm::vec3 Velocity(const Rigidbody&) override { return glm::vec3(0.f); }
    void SetVelocity(Rigidbody&, const glm::vec3&) override {}
    glm::vec3 AngularVelocity(const Rigidbody&) override { return glm::vec3(0.f); }
    void SetAngularVelocity(Rigidbody&, const glm::vec3&) override {}
    void AddForce(Rigidbody&, const glm::vec3&, ForceMode) override {}
    void AddForceAtPosition(Rigidbody&, const glm::vec3&, const glm::vec3&, ForceMode) override {}
    void AddTorque(Rigidbody&, const glm::vec3&, ForceMode) override {}
    // Without a simulation a body is wherever its transform is.
    glm::vec3 Position(const Rigidbody& body) override { return body.GetTransform().Position(); }
    glm::quat Rotation(const Rigidbody& body) override { return body.GetTransform().Rotation(); }
    void SetPosition(Rigidbody& body, const glm::vec3& position) override { body.GetTransform().SetPosition(position); }
    void SetRotation(Rigidbody& body, const glm::quat& rotation) override { body.GetTransform().SetRotation(rotation); }
    // Placed at once for kinematic bodies too: Step does nothing here, so a move left for the next
    // step would never arrive.
    void MovePosition(Rigidbody& body, const glm::vec3& position) override { SetPosition(body, position); }
    void MoveRotation(Rigidbody& body, const glm::quat& rotation) override { SetRotation(body, rotation); }
    // A body reports awake even after Sleep.
    bool IsSleeping(const Rigidbody&) override { return false; }
    void Sleep(Rigidbody&) override {}
    void WakeUp(Rigidbody&) override {}

    std::vector<RaycastHit> SphereCastAll(const glm::vec3&, float, const glm::vec3&, float, uint32_t,
                                          QueryTriggerInteraction) override {
        return {};
    }
    // Results are appended by contract, so finding nothing means leaving the caller's entries in
    // place, not clearing them.
    void OverlapSphere(const glm::vec3&, float, uint32_t, QueryTriggerInteraction, std::vector<Collider*>&) override {}

private:
    PhysicsSettings settings_;
};

}  // namespace engine::physics
