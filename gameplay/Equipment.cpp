/*
 * Throws an attachment off its figure once and adapts it to the Moon. TakeParts looks the body and
 * collider up on first need, so Break and Disable work even before Start has run.
 */
#include "gameplay/Equipment.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/LevelManager.h"

void Equipment::Fields(engine::FieldVisitor& v) { v.Field("forceCoefficient", forceCoefficient); }

void Equipment::TakeParts() {
    if (!rigidbody_) rigidbody_ = GetGameObject().GetComponent<engine::Rigidbody>();
    if (!collider_) collider_ = GetGameObject().GetComponent<engine::Collider>();
}

void Equipment::Start() {
    TakeParts();
    LevelManager* manager = LevelManager::Instance();
    // Without a LevelManager the piece keeps its gravity and solid collider, as on the other
    // locations.
    if (!manager || manager->CurrentStagesType() != StageType::Moon) return;
    if (auto* body = rigidbody_.Get()) body->SetUseGravity(false);
    if (auto* collider = collider_.Get()) collider->SetIsTrigger(true);
}

void Equipment::Break(const glm::vec3& velocity, const glm::vec3& position) {
    TakeParts();  // it may break before its first frame
    engine::Rigidbody* body = rigidbody_.Get();
    // wasBreak is set only after a body was found, so a call without one does not use up the
    // single break.
    if (wasBreak || !body) return;
    // A kinematic body ignores forces, so this must come before the impulse.
    body->SetIsKinematic(false);
    body->AddForceAtPosition(velocity * forceCoefficient, position, engine::ForceMode::Impulse);
    wasBreak = true;
}

void Equipment::Disable() {
    TakeParts();
    if (auto* collider = collider_.Get()) collider->SetEnabled(false);
}
