#pragma once

#include <glm/glm.hpp>

namespace engine::audio {

// Where the scene is heard from. With no listener present nothing is heard.
struct AudioListenerState {
    bool present = false;
    glm::vec3 position{0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
    glm::vec3 up{0.f, 1.f, 0.f};
};

}  // namespace engine::audio
