#pragma once

#include "engine/core/Component.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace engine {

namespace physics {
class IPhysicsWorld;
class BulletPhysicsWorld;
}  // namespace physics

// A body the physics world moves. Colliders on its object and on children without a body of
// their own make up its shape. Kinematic: the transform (or MovePosition/MoveRotation) drives
// the body and forces do nothing. Dynamic: the world drives the transform after each step.
// A NaN or infinite value given to it is refused with a logged error.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A gravity of this body's own in place of the world's (used only while UseGravity is on).
    std::optional<glm::vec3> CustomGravity() const { return customGravity_; }
    void SetCustomGravity(const glm::vec3& gravity);
    void ClearCustomGravity();
    bool IsKinematic() const { return isKinematic_; }
    // Switching clears the velocities, so a body turned dynamic moves by what it is given next.
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Discrete unless the template asks for "Continuous" (field "collisionDetectionMode").
    CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The world it is registered with; null while disabled.
    physics::IPhysicsWorld* World() const { return world_; }

private:
    friend class physics::BulletPhysicsWorld;  // forgets the world when the world goes first
    void Changed();
    void Unregister();
    physics::IPhysicsWorld* world_ = nullptr;

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    std::optional<glm::vec3> customGravity_;
};

}  // namespace engine
