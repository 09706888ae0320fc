/*
 * Listens to two sets of parts and lets a hard enough ball hit through either set break the
 * ornaments. Awake subscribes, the two handlers check what hit and how fast, and Break passes the
 * velocity and place of the hit on to the equipment. Both handlers share isBreaking, which is not
 * cleared here, so the first break is the last.
 */
#include "gameplay/ChristmasTree.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/Equipment.h"
#include "gameplay/PhysicsPart.h"

#include <glm/geometric.hpp>

void ChristmasTree::Fields(engine::FieldVisitor& v) {
    v.Field("equipments", equipments);
    v.Field("collisionParts", collisionParts);
    v.Field("triggerParts", triggerParts);
    v.Field("minVelocityForBreak", minVelocityForBreak);
}

void ChristmasTree::Awake() {
    partEvents_.clear();
    for (const auto& part : collisionParts) {
        if (part) partEvents_.push_back(part->OnCollision.Subscribe([this](engine::Collision& c) { OnPartCollision(c); }));
    }
    for (const auto& part : triggerParts) {
        if (part) partEvents_.push_back(part->OnTrigger.Subscribe([this](engine::Collider& c) { OnPartTrigger(c); }));
    }
}

void ChristmasTree::OnPartCollision(engine::Collision& collision) {
    if (isBreaking || !collision.collider || !collision.GetGameObject().GetComponent<BallPhysics>()) return;
    if (glm::length(collision.relativeVelocity) < minVelocityForBreak) return;
    Break(collision.relativeVelocity, collision.GetContact(0).point);
}

void ChristmasTree::OnPartTrigger(engine::Collider& other) {
    if (isBreaking) return;
    const BallPhysics* ball = other.GetGameObject().GetComponent<BallPhysics>();
    if (!ball) return;
    // The trigger handler gets no relative velocity or contact point, so the ball's own velocity
    // and the collider's position are used.
    const glm::vec3 velocity = ball->Velocity();
    // Strict, so with a threshold of 0 a ball at rest inside a trigger does not break the tree.
    if (!(glm::length(velocity) > minVelocityForBreak)) return;
    Break(velocity, other.GetTransform().Position());
}

void ChristmasTree::Break(const glm::vec3& velocity, const glm::vec3& position) {
    isBreaking = true;  // first: an ornament flying off may touch the tree again
    for (const auto& equipment : equipments) {
        if (equipment) equipment->Break(velocity, position);
    }
}
