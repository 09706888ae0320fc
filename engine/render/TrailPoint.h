#pragma once

#include <glm/glm.hpp>

namespace engine {

// One point a trail passed through, with the game time it was added at.
struct TrailPoint {
    glm::vec3 position{0.f};
    double time = 0.0;
};

}  // namespace engine
