/*
 * Holds a capsule's centre, radius, height and axis, and copies them into a ColliderShape on
 * request. Each setter tests its argument first: a bad one is logged and the old value stays, a
 * good one is stored before ShapeChanged is called, even if it equals the old value.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

#include <cmath>

namespace engine {

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center_);
    v.Field("radius", radius_);
    v.Field("height", height_);
    v.Field("direction", direction_);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.direction = direction_;
    return shape;
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::Error("CapsuleCollider on '{}': the centre is not finite; it is ignored", GetGameObject().Name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    // NaN compares false with everything, so the sign test alone would let it through; isfinite
    // stops it and infinity. Zero passes.
    if (!std::isfinite(radius) || radius < 0.f) {
        Log::Error("CapsuleCollider on '{}': radius {} must be zero or more; it is ignored", GetGameObject().Name(),
                   radius);
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    // The height is not compared with the radius here, so the two can be set in either order.
    if (!std::isfinite(height) || height < 0.f) {
        Log::Error("CapsuleCollider on '{}': height {} must be zero or more; it is ignored", GetGameObject().Name(),
                   height);
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider on '{}': direction {} must be 0 (x), 1 (y) or 2 (z); it is ignored",
                   GetGameObject().Name(), direction);
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

}  // namespace engine
