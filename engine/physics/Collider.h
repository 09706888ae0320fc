#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string_view>

namespace engine {

class Rigidbody;
namespace physics {
class IPhysicsWorld;
class BulletPhysicsWorld;
}  // namespace physics

// The shape of a collider in its object's local frame, before the object's scale.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    glm::vec3 center{0.f};
    float radius = 0.5f;             // sphere, capsule
    glm::vec3 halfExtents{0.5f};     // box
    float height = 2.f;              // capsule, end to end
    int direction = 1;               // capsule axis: 0 x, 1 y, 2 z
};

// A shape the physics world knows. It joins the body of its own object or of the nearest
// ancestor with one; with no body anywhere above it, it is static. A trigger reports
// OnTriggerEnter/Exit and pushes nothing; a solid one reports OnCollisionEnter/Exit. Disabling
// it takes it out of the world (no exit is reported); enabling puts it back.
class Collider : public Component {
public:
    ~Collider() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }
    void SetMaterial(float friction, float bounciness);

    // The body this collider is part of: the nearest enabled Rigidbody on its object or above.
    Rigidbody* AttachedRigidbody() const;
    bool CompareTag(std::string_view tag) const;

    virtual ColliderShape Shape() const = 0;
    // The point of the collider nearest to `point` (world space); `point` itself when inside.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;

    physics::IPhysicsWorld* World() const { return world_; }

protected:
    // Subclasses call this when their size changes.
    void ShapeChanged();

private:
    friend class physics::BulletPhysicsWorld;  // forgets the world when the world goes first
    void Unregister();
    physics::IPhysicsWorld* world_ = nullptr;
    bool isTrigger_ = false;
    float friction_ = 0.5f;
    float bounciness_ = 0.f;
};

}  // namespace engine
