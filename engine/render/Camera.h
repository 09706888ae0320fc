#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A view of the scene. Headless runs keep it as data; the window backend draws through it.
class Camera : public Component {
public:
    void Fields(FieldVisitor& v) override;

    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    bool orthographic = false;
    float orthographicSize = 5.f;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
};

}  // namespace engine
