/*
 * Holds a body's settings and passes its motion on to the physics world it is registered with.
 * OnEnable registers it and OnDisable or the destructor takes it out; world_ is the sign of which
 * state it is in. Setters for settings check the value, store it and call Changed, so they work
 * with or without a world. Velocities, forces and sleep live in the world alone, while position
 * and rotation fall back to the transform when there is none.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/IPhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Logs and refuses a value that must not reach the simulation.
template <class V>
bool Accept(const Rigidbody& body, const char* what, const V& value) {
    // The type of the value picks the vector or the quaternion overload of Finite. One bad
    // component refuses the whole value.
    if (Finite(value)) return true;
    Log::Error("Rigidbody on '{}': {} is not finite; it is ignored", body.GetGameObject().Name(), what);
    return false;
}

}  // namespace

// After OnDisable this finds world_ null and does nothing. It matters for a body destroyed while
// still registered, since the world was handed a reference to it.
Rigidbody::~Rigidbody() { Unregister(); }

// These fields are filled directly, not through the setters, which is why OnEnable looks at the
// mass again. Custom gravity is not among them and is set from code only.
void Rigidbody::Fields(FieldVisitor& v) {
    v.Field("mass", mass_);
    v.Field("drag", drag_);
    v.Field("angularDrag", angularDrag_);
    v.Field("useGravity", useGravity_);
    v.Field("isKinematic", isKinematic_);
    v.Field("constraints", constraints_);
    v.Field("collisionDetectionMode", collisionDetectionMode_, {"Discrete", "Continuous"});
}

void Rigidbody::OnEnable() {
    // A second enable in a row stops here, so the body is not added to the world twice.
    if (world_) return;
    auto* engine = Engine::Current();
    if (!engine) return;
    // The isfinite test is needed besides the comparison, because NaN <= 0 is false. It runs
    // before AddRigidbody so that the world does not get a mass of zero or less.
    if (!std::isfinite(mass_) || mass_ <= 0.f) {
        Log::Error("Rigidbody on '{}': mass {} must be positive; 1 is used", GetGameObject().Name(), mass_);
        mass_ = 1.f;
    }
    // Set before the add, so anything that asks this body for its world during AddRigidbody
    // already gets it.
    world_ = &engine->Physics();
    world_->AddRigidbody(*this);
}

void Rigidbody::OnDisable() { Unregister(); }

void Rigidbody::Unregister() {
    if (!world_) return;
    auto* world = world_;
    // Cleared before the removal, so a nested Unregister or a setter called from RemoveRigidbody
    // finds no world and does not reach back into it.
    world_ = nullptr;
    world->RemoveRigidbody(*this);
}

void Rigidbody::Changed() {
    // Without a world there is nobody to tell; the new value waits in its field until the body is
    // registered.
    if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.f) {
        Log::Error("Rigidbody on '{}': mass {} must be positive and finite; it is ignored", GetGameObject().Name(), mass);
        return;
    }
    mass_ = mass;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.f) {
        Log::Error("Rigidbody on '{}': drag {} must be zero or more; it is ignored", GetGameObject().Name(), drag);
        return;
    }
    drag_ = drag;
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.f) {
        Log::Error("Rigidbody on '{}': angular drag {} must be zero or more; it is ignored", GetGameObject().Name(),
                   drag);
        return;
    }
    angularDrag_ = drag;
    Changed();
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    Changed();
}

void Rigidbody::SetCustomGravity(const glm::vec3& gravity) {
    if (!Accept(*this, "custom gravity", gravity)) return;
    customGravity_ = gravity;
    Changed();
}

void Rigidbody::ClearCustomGravity() {
    if (!customGravity_) return;
    customGravity_.reset();
    Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Asking for the mode it already has is not a switch: the world is not told, so a moving body
    // keeps its velocities.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    Changed();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    // An enum class can hold any number cast to it, for example
    // static_cast<CollisionDetectionMode>(2), so the value is checked against both known modes.
    if (mode != CollisionDetectionMode::Discrete && mode != CollisionDetectionMode::Continuous) {
        Log::Error("Rigidbody on '{}': collision detection mode {} is not Discrete (0) or Continuous (1); it is ignored",
                   GetGameObject().Name(), static_cast<int>(mode));
        return;
    }
    if (collisionDetectionMode_ == mode) return;
    collisionDetectionMode_ = mode;
    Changed();
}

glm::vec3 Rigidbody::Velocity() const { return world_ ? world_->Velocity(*this) : glm::vec3(0.f); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    // Accept comes first, so a bad value is logged even without a world. A good value given while
    // unregistered is dropped, not kept for later.
    if (Accept(*this, "velocity", velocity) && world_) world_->SetVelocity(*this, velocity);
}

glm::vec3 Rigidbody::AngularVelocity() const { return world_ ? world_->AngularVelocity(*this) : glm::vec3(0.f); }

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (Accept(*this, "angular velocity", velocity) && world_) world_->SetAngularVelocity(*this, velocity);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (Accept(*this, "force", force) && world_) world_->AddForce(*this, force, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    // The tests stop at the first failure: with a bad force, the position is not looked at and one
    // error is logged.
    if (Accept(*this, "force", force) && Accept(*this, "force position", position) && world_)
        world_->AddForceAtPosition(*this, force, position, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (Accept(*this, "torque", torque) && world_) world_->AddTorque(*this, torque, mode);
}

glm::vec3 Rigidbody::Position() const { return world_ ? world_->Position(*this) : GetTransform().Position(); }

void Rigidbody::SetPosition(const glm::vec3& position) {
    if (!Accept(*this, "position", position)) return;
    if (world_) world_->SetPosition(*this, position);
    else GetTransform().SetPosition(position);
}

glm::quat Rigidbody::Rotation() const { return world_ ? world_->Rotation(*this) : GetTransform().Rotation(); }

void Rigidbody::SetRotation(const glm::quat& rotation) {
    if (!Accept(*this, "rotation", rotation)) return;
    // The world gets a unit quaternion, as a rotation needs: one with w = 2 and the rest 0 arrives
    // as w = 1.
    if (world_) world_->SetRotation(*this, glm::normalize(rotation));
    else GetTransform().SetRotation(rotation);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!Accept(*this, "position", position)) return;
    // Without a world there is no step to move through, so the transform jumps to the target, as
    // in SetPosition.
    if (world_) world_->MovePosition(*this, position);
    else GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!Accept(*this, "rotation", rotation)) return;
    if (world_) world_->MoveRotation(*this, glm::normalize(rotation));
    else GetTransform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const { return world_ ? world_->IsSleeping(*this) : false; }

void Rigidbody::Sleep() {
    if (world_) world_->Sleep(*this);
}

void Rigidbody::WakeUp() {
    if (world_) world_->WakeUp(*this);
}

}  // namespace engine
