#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/platform/Screen.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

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

}  // namespace engine
