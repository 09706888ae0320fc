#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>

// A piece of a breakable obstacle: reports the ball's hits while whole, and flies off when the
// obstacle breaks.
class BreakingObstaclePart : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // Makes the part's body dynamic and throws it along `force` (turned a little by a random
    // offset) with the impulse |force| x forceCoefficient at `position`.
    void Break(const glm::vec3& force, const glm::vec3& position);
    bool IsBreaking() const { return isBreaking; }

    // The ball hit this part: the contact's relative velocity and first point.
    engine::Event<glm::vec3, glm::vec3> OnCollide;

    // Editor settings.
    glm::vec3 minOffset{0.f};
    glm::vec3 maxOffset{0.f};
    float forceCoefficient = 1.f;

private:
    bool isBreaking = false;
};
