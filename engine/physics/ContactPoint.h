#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

// One point of a contact, seen from the receiving collider: `normal` points from the other
// collider toward this one; `separation` is negative while they overlap.
struct ContactPoint {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float separation = 0.f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
