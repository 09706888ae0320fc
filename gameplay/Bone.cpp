#include "gameplay/Bone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/LevelManager.h"

namespace {

bool IsMoon() {
    LevelManager* manager = LevelManager::Instance();
    return manager && manager->CurrentStagesType() == StageType::Moon;
}

}  // namespace

void Bone::TakeParts() {
    if (!collider_) collider_ = GetGameObject().GetComponent<engine::Collider>();
    if (!rigidbody_) rigidbody_ = GetGameObject().GetComponent<engine::Rigidbody>();
}

void Bone::Awake() {
    TakeParts();
    DisableRagdoll();
}

void Bone::OnCollisionEnter(engine::Collision& collision) {
    if (!OnBoneCollision.HasListeners() || onRagdoll || !collision.collider) return;
    engine::Collider& other = *collision.collider;
    const bool ball = other.CompareTag("ball");
    if (!ball && !other.CompareTag("character")) return;
    // The figure's own limbs touch each other while it stands; that is no hit.
    HumanInfo* model = GetGameObject().GetComponentInParent<HumanInfo>();
    if (model && other.GetGameObject().GetComponentInParent<HumanInfo>() == model) return;
    onRagdoll = true;
    ballCollision = ball;
    OnBoneCollision.Raise(collision.GetContact(0).point, collision.relativeVelocity, ballCollision);
}

void Bone::EnableRagdoll() {
    TakeParts();
    engine::Rigidbody* body = rigidbody_.Get();
    if (!body) return;
    body->SetIsKinematic(false);
    body->SetUseGravity(!IsMoon());
    body->SetVelocity(glm::vec3(0.f));
}

void Bone::DisableRagdoll() {
    TakeParts();
    engine::Rigidbody* body = rigidbody_.Get();
    if (!body) return;
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
}

void Bone::AddForce(const glm::vec3& force, const glm::vec3& position) {
    if (engine::Rigidbody* body = rigidbody_.Get()) body->AddForceAtPosition(force, position, engine::ForceMode::Force);
}

void Bone::DestroyBone() {
    // Destroy waits for the end of the frame, but the body leaves the world at once: switch the
    // joints off first, so none of them looks for the body it is losing.
    for (engine::Joint* joint : GetGameObject().GetComponents<engine::Joint>()) {
        joint->SetEnabled(false);
        engine::Lifecycle::Destroy(*joint);
    }
    if (engine::Rigidbody* body = rigidbody_.Get()) engine::Lifecycle::Destroy(*body);
    if (engine::Collider* collider = collider_.Get()) engine::Lifecycle::Destroy(*collider);
    engine::Lifecycle::Destroy(*this);
}
