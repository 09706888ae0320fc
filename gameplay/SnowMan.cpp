/*
 * Spawns the snow effect at the reported position whenever the linked obstacle breaks.
 */
#include "gameplay/SnowMan.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "gameplay/BreakingObstacle.h"
#include "gameplay/LevelEffect.h"

void SnowMan::Fields(engine::FieldVisitor& v) {
    v.Field("breakingObstacle", breakingObstacle);
    v.Field("snowEffect", snowEffect);
}

void SnowMan::Awake() {
    if (!breakingObstacle) {
        engine::Log::Error("SnowMan on \"{}\": breakingObstacle is not set; it never snows", Name());
        return;
    }
    // The handler captures this component, so the subscription is held in a member and not left to
    // outlive it.
    broke_ = breakingObstacle->OnBreak.Subscribe([this](const glm::vec3& position) {
        LevelEffect::Spawn(snowEffect, position, &GetTransform(), *this, "snowEffect");
    });
}
