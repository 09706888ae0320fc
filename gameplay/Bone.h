#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Collider;
class Rigidbody;
}

// One limb of a skin model: a collider, a rigid body and (but for the root) a joint. It stays
// kinematic while the figure is animated and reports the first hit by the ball or by another
// human; a bone reports once in its life, also when that hit was too weak to knock it down.
class Bone : public engine::Component {
public:
    void Awake() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // Dynamic, with gravity unless the level is on the Moon, at rest.
    void EnableRagdoll();
    // Kinematic, without gravity.
    void DisableRagdoll();
    // A continuous force at a world position, applied once.
    void AddForce(const glm::vec3& force, const glm::vec3& position);
    // Removes the bone's joint, rigid body and collider, and the bone itself.
    void DestroyBone();

    engine::Collider* MainCollider() const { return collider_.Get(); }
    engine::Rigidbody* Body() const { return rigidbody_.Get(); }
    bool HasReported() const { return onRagdoll; }
    bool IsBallCollision() const { return ballCollision; }

    // (first contact point, relative velocity, hit by the ball)
    engine::Event<const glm::vec3&, const glm::vec3&, bool> OnBoneCollision;

private:
    void TakeParts();

    engine::Ref<engine::Collider> collider_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    bool onRagdoll = false;
    bool ballCollision = false;
};
