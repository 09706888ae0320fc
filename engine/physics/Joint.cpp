/*
 * Keeps a joint registered with the physics world while it is enabled. Setters store the new value
 * and call Changed, which takes the joint out and adds it again, so each accepted call takes the
 * bodies' current poses, even when the value is the same.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/IPhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {
namespace {
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Joint::~Joint() { Unregister(); }

void Joint::Fields(FieldVisitor& v) {
    v.Field("connectedBody", connectedBody_);
    v.Field("anchor", anchor_);
    v.Field("axis", axis_);
    v.Field("enableCollision", enableCollision_);
}

void Joint::OnEnable() {
    if (world_) return;
    auto* engine = Engine::Current();
    if (!engine) return;
    world_ = &engine->Physics();
    world_->AddJoint(*this);
}

void Joint::OnDisable() { Unregister(); }

void Joint::Unregister() {
    if (!world_) return;
    auto* world = world_;
    // Cleared first, so a Changed or Unregister reached during the removal does nothing.
    world_ = nullptr;
    world->RemoveJoint(*this);
}

// A joint takes the bodies' poses when it joins the world, so a change rejoins it.
void Joint::Changed() {
    // Outside the world the setters only store their values, ready for the next OnEnable.
    if (!world_) return;
    world_->RemoveJoint(*this);
    world_->AddJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = Ref<Rigidbody>(body);
    Changed();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
    if (!Finite(anchor)) {
        Log::Error("Joint on '{}': the anchor is not finite; it is ignored", GetGameObject().Name());
        return;
    }
    anchor_ = anchor;
    Changed();
}

void Joint::SetAxis(const glm::vec3& axis) {
    // A near-zero axis has no usable direction. Any other length is stored as given, without
    // normalising: (0, 2, 0) stays (0, 2, 0).
    if (!Finite(axis) || glm::length(axis) < 1e-6f) {
        Log::Error("Joint on '{}': the axis must be a finite, non-zero vector; it is ignored", GetGameObject().Name());
        return;
    }
    axis_ = axis;
    Changed();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}

}  // namespace engine
