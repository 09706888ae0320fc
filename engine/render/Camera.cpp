#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/platform/Screen.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace {
// Depths closer than this are taken at this distance, so a point in the camera's plane gives
// a finite screen position.
constexpr float kMinDepth = 1e-4f;

float SafeDepth(float z) {
    if (std::fabs(z) >= kMinDepth) return z;
    return z < 0.f ? -kMinDepth : kMinDepth;
}
}  // namespace

float Camera::HalfHeightAt(float depth) const {
    if (orthographic) return orthographicSize;
    const float fov = std::isfinite(fieldOfView) ? fieldOfView : 60.f;
    return std::tan(glm::radians(fov) * 0.5f) * depth;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    const glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const float width = float(Screen::Width());
    const float height = float(Screen::Height());
    const float aspect = width / height;
    const float halfHeight = orthographic ? HalfHeightAt(1.f) : HalfHeightAt(SafeDepth(local.z));
    const float halfWidth = halfHeight * aspect;
    const float ndcX = halfWidth == 0.f ? 0.f : local.x / halfWidth;
    const float ndcY = halfHeight == 0.f ? 0.f : local.y / halfHeight;
    return {(ndcX + 1.f) * 0.5f * width, (ndcY + 1.f) * 0.5f * height, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float width = float(Screen::Width());
    const float height = float(Screen::Height());
    const float aspect = width / height;
    const float halfHeight = orthographic ? HalfHeightAt(1.f) : HalfHeightAt(screen.z);
    const float halfWidth = halfHeight * aspect;
    const glm::vec3 local{(screen.x / width * 2.f - 1.f) * halfWidth, (screen.y / height * 2.f - 1.f) * halfHeight,
                          screen.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

void Camera::Fields(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("depth", depth);
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("backgroundColor", backgroundColor);
    v.Field("targetTexture", targetTexture);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetGameObject().GetTransform();
    const glm::mat4 world = glm::translate(glm::mat4(1.f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    const float a = aspect > 0.f ? aspect : 1.f;
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize > 0.f ? orthographicSize : 1.f;
        return glm::ortho(-h * a, h * a, -h, h, nearPlane, farPlane);
    }
    const float fov = std::clamp(fieldOfView, 1.f, 179.f);
    return glm::perspective(glm::radians(fov), a, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.f);
    const float aspect = screenSize.y > 0.f ? screenSize.x / screenSize.y : 1.f;
    const glm::vec4 clip = ProjectionMatrix(aspect) * view;
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc{clip.x / w, clip.y / w};
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, -view.z};
}

}  // namespace engine
