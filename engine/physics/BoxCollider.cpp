/*
 * Holds a box's centre and full edge lengths and hands them on as a half-extent shape. The setters
 * refuse values that are not finite, store the rest, and only then call ShapeChanged, so whoever
 * reads the shape in response finds the new values.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Renderer.h"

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

void BoxCollider::Awake() {
    // Compared exactly: only the untouched defaults start the fit, so another size or centre set
    // before Awake is kept.
    if (size_ == glm::vec3(1.f) && center_ == glm::vec3(0.f)) FitToMesh();
}

bool BoxCollider::FitToMesh() {
    const auto* renderer = GetGameObject().GetComponent<Renderer>();
    if (!renderer) return false;
    const Bounds bounds = renderer->LocalBounds();
    // Empty bounds leave the box as it was.
    if (bounds.IsEmpty()) return false;
    FitBounds(bounds.center, bounds.Size());
    return true;
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center_;
    // Fields hands size_ over without a sign check, hence abs here too. A size of (2, 4, 6) gives
    // half extents (1, 2, 3).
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
