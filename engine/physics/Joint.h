#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {

class Rigidbody;
namespace physics {
class IPhysicsWorld;
class BulletPhysicsWorld;
}  // namespace physics

// Holds the body of its own object to `connectedBody` (or to the world when none) at `anchor`,
// a point in its object's local frame. The two bodies do not collide with each other unless
// `enableCollision` is set. The joint takes the bodies' poses at the moment it joins the world.
class Joint : public Component {
public:
    ~Joint() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    glm::vec3 Anchor() const { return anchor_; }
    void SetAnchor(const glm::vec3& anchor);
    // The main axis in the object's local frame: the twist axis of a character joint, the hinge
    // axis of a hinge.
    glm::vec3 Axis() const { return axis_; }
    void SetAxis(const glm::vec3& axis);
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    physics::IPhysicsWorld* World() const { return world_; }

protected:
    void Changed();

private:
    friend class physics::BulletPhysicsWorld;  // forgets the world when the world goes first
    void Unregister();
    physics::IPhysicsWorld* world_ = nullptr;
    Ref<Rigidbody> connectedBody_;
    glm::vec3 anchor_{0.f};
    glm::vec3 axis_{1.f, 0.f, 0.f};
    bool enableCollision_ = false;
};

}  // namespace engine
