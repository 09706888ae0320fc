#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Collider;
class Rigidbody;
}

// A breakable attachment of a human (a hat, an ornament): it flies off once when the figure is
// knocked down. On the Moon it floats and passes through things.
class Equipment : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    // Makes the body dynamic and throws it by velocity x forceCoefficient at the position (an
    // impulse); once only, and not without a rigid body.
    void Break(const glm::vec3& velocity, const glm::vec3& position);
    // Switches its collider off.
    void Disable();

    bool WasBreak() const { return wasBreak; }

    float forceCoefficient = 1.f;

private:
    void TakeParts();

    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<engine::Collider> collider_;
    bool wasBreak = false;
};
