#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A directional light: it shines along its object's forward axis. The scene is lit by the first
// enabled light on an active object; a scene without one is lit by the painter's own default.
class Light : public Component {
public:
    void Fields(FieldVisitor& v) override;

    glm::vec3 Direction() const;
    // The light's colour times its intensity.
    glm::vec3 Radiance() const { return glm::vec3(color) * intensity; }

    glm::vec4 color{1.f};
    float intensity = 1.f;
    // The share of the colour every surface gets whichever way it faces.
    float ambient = 0.45f;
};

}  // namespace engine
