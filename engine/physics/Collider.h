#pragma once

#include "engine/core/Component.h"
#include "engine/data/ResourceRef.h"
#include "engine/physics/PhysicsMaterial.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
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
//
// Its surface is the physics material its field "material" names ("PhysicsMaterials/Ball"); a
// collider without one, or whose material is missing or out of range, has the world's default
// material (content/ProjectSettings.json, physics "defaultMaterial").
class Collider : public Component {
public:
    ~Collider() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The material named by the template's "material" field, or given by SetMaterial; null when
    // there is none that can be used (the world then gives the collider its default).
    const PhysicsMaterial* Material() const;
    const std::string& MaterialPath() const { return materialPath_.Path(); }
    // A material of this collider's own, in place of the one its template names. Copies made of
    // the collider (instantiating its object) take the template's material, not this one.
    void SetMaterial(std::shared_ptr<const PhysicsMaterial> material);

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
    ResourceRef<PhysicsMaterial> materialPath_;
    std::shared_ptr<const PhysicsMaterial> ownMaterial_;
};

}  // namespace engine
