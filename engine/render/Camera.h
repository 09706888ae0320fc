#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A view of the scene. Headless runs keep it as data; the window backend draws through it.
class Camera : public Component {
public:
    void Fields(FieldVisitor& v) override;

    // A world point as screen pixels (origin bottom left) with z its depth in front of the
    // camera along its forward axis; a point behind the camera has a negative z.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point under a screen pixel at depth z (the inverse of the above).
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // Half the view's height at depth 1 (perspective) or the half height itself (orthographic).
    float HalfHeightAt(float depth) const;
    // From world space to the camera's view, right-handed as GL wants it: the camera looks along
    // its own +z, the view along -z.
    glm::mat4 ViewMatrix() const;
    // For a view of `aspect` (width over height).
    glm::mat4 ProjectionMatrix(float aspect) const;
    // Where a world point appears on a screen of `screenSize` pixels: x and y from the bottom
    // left, z its distance in front of the camera (not positive: behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;

    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    bool orthographic = false;
    float orthographicSize = 5.f;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    // Resource path of the render texture it draws into; empty draws to the screen.
    std::string targetTexture;
};

}  // namespace engine
