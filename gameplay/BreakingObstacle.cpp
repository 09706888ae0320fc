/*
 * Listens to its parts' hit reports and hands the first one that is fast enough, with its velocity
 * and point, to all the parts, so they break together.
 */
#include "gameplay/BreakingObstacle.h"

#include "engine/data/FieldVisitor.h"
#include "gameplay/BreakingObstaclePart.h"

#include <glm/geometric.hpp>

void BreakingObstacle::Fields(engine::FieldVisitor& v) {
    v.Field("breakingParts", breakingParts);
    v.Field("minVelocityForBreak", minVelocityForBreak);
}

void BreakingObstacle::Awake() {
    partHits_.clear();
    for (const auto& part : breakingParts) {
        if (!part) continue;
        partHits_.push_back(part->OnCollide.Subscribe(
            [this](const glm::vec3& velocity, const glm::vec3& position) { OnPartCollide(velocity, position); }));
    }
}

void BreakingObstacle::OnPartCollide(const glm::vec3& velocity, const glm::vec3& position) {
    // Reaching the threshold is enough: with minVelocityForBreak 5, a hit at 4.9 is ignored and
    // one at 5 breaks it.
    if (isBreaking || glm::length(velocity) < minVelocityForBreak) return;
    isBreaking = true;  // set first: a part's break may report again before the loop ends
    for (const auto& part : breakingParts) {
        if (part) part->Break(velocity, position);
    }
    OnBreak.Raise(position);
}
