/*
 * Keeps a sphere's centre and radius, checks changes to them, and describes them as a
 * ColliderShape. A setter that accepts a value stores it first and then calls ShapeChanged, so a
 * Shape() call made from there sees the new value.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

#include <cmath>

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center_);
    v.Field("radius", radius_);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center_;
    shape.radius = radius_;
    return shape;
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::Error("SphereCollider on '{}': the centre is not finite; it is ignored", GetGameObject().Name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    // NaN < 0 is false, so isfinite has to catch NaN as well as infinity. A radius of exactly 0 is
    // accepted.
    if (!std::isfinite(radius) || radius < 0.f) {
        Log::Error("SphereCollider on '{}': radius {} must be zero or more; it is ignored", GetGameObject().Name(),
                   radius);
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

}  // namespace engine
