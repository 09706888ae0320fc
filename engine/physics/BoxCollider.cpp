#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

#include <cmath>

namespace engine {
namespace {
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center_);
    v.Field("size", size_);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center_;
    shape.halfExtents = glm::abs(size_) * 0.5f;
    return shape;
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    if (!Finite(center)) {
        Log::Error("BoxCollider on '{}': the centre is not finite; it is ignored", GetGameObject().Name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    if (!Finite(size)) {
        Log::Error("BoxCollider on '{}': the size is not finite; it is ignored", GetGameObject().Name());
        return;
    }
    size_ = glm::abs(size);
    ShapeChanged();
}

void BoxCollider::FitBounds(const glm::vec3& center, const glm::vec3& size) {
    if (!Finite(center) || !Finite(size)) {
        Log::Error("BoxCollider on '{}': the bounds are not finite; they are ignored", GetGameObject().Name());
        return;
    }
    center_ = center;
    size_ = glm::abs(size);
    ShapeChanged();
}

}  // namespace engine
