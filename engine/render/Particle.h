#pragma once

#include <glm/glm.hpp>

namespace engine {

// One live particle: where it started, how it moves and how long it has lived.
struct Particle {
    glm::vec3 startPosition{0.f};
    glm::vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    glm::vec4 color{1.f};

    glm::vec3 Position() const { return startPosition + velocity * age; }
};

}  // namespace engine
