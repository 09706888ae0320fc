/*
 * Keeps a collider registered with the running engine's physics world while it is enabled, and
 * works out its material, its body and its nearest point to a given position. OnEnable stores the
 * world pointer, and OnDisable or the destructor clears it, so a null world_ means unregistered.
 * Setters change their field first and then go through ShapeChanged, which tells the world only
 * when there is one.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/physics/IPhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

Collider::~Collider() { Unregister(); }

void Collider::Fields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger_);
    v.Field("material", materialPath_);
    // Loading from a template: a material that cannot be used is reported against the template's
    // file and field now; the collider then has the default material.
    if (auto* reader = dynamic_cast<JsonFieldReader*>(&v); reader && !materialPath_.Empty()) {
        const PhysicsMaterial* material = materialPath_.Get();
        if (!material)
            reader->Report("material", fmt::format("physics material '{}' is missing or cannot be read; the default "
                                                   "material is used", materialPath_.Path()));
        else if (!material->Valid())
            reader->Report("material", fmt::format("physics material '{}' has a value out of range; the default "
                                                   "material is used", materialPath_.Path()));
    }
}

void Collider::OnEnable() {
    if (world_) return;
    auto* engine = Engine::Current();
    // With no running engine the collider stays unregistered, and a later OnEnable can still add
    // it.
    if (!engine) return;
    world_ = &engine->Physics();
    world_->AddCollider(*this);
}

void Collider::OnDisable() { Unregister(); }

void Collider::Unregister() {
    if (!world_) return;
    auto* world = world_;
    // Cleared before the call out, so a nested Unregister or ShapeChanged finds no world. It also
    // makes the destructor's call do nothing after OnDisable.
    world_ = nullptr;
    world->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

const PhysicsMaterial* Collider::Material() const {
    // A material of the collider's own hides the template's even when it is out of range: the
    // result is then null, not the template's material. Passing null to SetMaterial brings the
    // template's back.
    if (ownMaterial_) return ownMaterial_->Valid() ? ownMaterial_.get() : nullptr;
    if (materialPath_.Empty()) return nullptr;
    const PhysicsMaterial* material = materialPath_.Get();
    return material && material->Valid() ? material : nullptr;
}

void Collider::SetMaterial(std::shared_ptr<const PhysicsMaterial> material) {
    ownMaterial_ = std::move(material);
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The walk starts at the collider's own object. A disabled body does not end it, so an enabled
    // one further up can still be found.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        for (auto* body : t->GetGameObject().GetComponents<Rigidbody>())
            if (body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

bool Collider::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    const ColliderShape shape = Shape();
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // Work in the collider's unscaled frame (position and rotation only), with the scale applied
    // to the shape's measures.
    const glm::quat rotation = t.Rotation();
    // The centre takes the signed scale, so a mirrored object mirrors the offset, while the sizes
    // below use the absolute scale to stay positive.
    const glm::vec3 origin = t.Position() + rotation * (shape.center * t.LossyScale());
    const glm::vec3 local = glm::inverse(rotation) * (point - origin);
    glm::vec3 nearest = local;
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: {
            // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5
            // with scale (1, 3, 2) gives 1.5.
            const float radius = shape.radius * std::max({scale.x, scale.y, scale.z});
            const float distance = glm::length(local);
            if (distance > radius) nearest = local * (radius / distance);
            break;
        }
        case ColliderShape::Kind::Box: {
            const glm::vec3 half = shape.halfExtents * scale;
            nearest = glm::clamp(local, -half, half);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            const float radius = shape.radius * std::max(scale[a], scale[b]);
            // Height includes both round caps, so the inner segment is what remains: height 2 and
            // radius 0.5 at scale 1 give 1 - 0.5 = 0.5 each way. A capsule shorter than its caps
            // gets 0 and acts as a sphere.
            const float halfSegment = std::max(0.f, shape.height * scale[axis] * 0.5f - radius);
            glm::vec3 onAxis(0.f);
            onAxis[axis] = std::clamp(local[axis], -halfSegment, halfSegment);
            const glm::vec3 away = local - onAxis;
            const float distance = glm::length(away);
            if (distance > radius) nearest = onAxis + away * (radius / distance);
            break;
        }
    }
    return origin + rotation * nearest;
}

}  // namespace engine
