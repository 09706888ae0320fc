#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

// One hit of a cast: where, facing which way, how far along the cast, and what was hit. The
// pointers are valid during the calling function only.
struct RaycastHit {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

}  // namespace engine
