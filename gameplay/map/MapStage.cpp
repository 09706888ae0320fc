/*
 * Answers where a stage's ball and goal stand and how deep the stage is, falling back to plain
 * defaults when a reference is unset. It also plays a fly-over effect at most once per arming:
 * Awake arms the flag and TryCreateEffect clears it.
 */
#include "gameplay/map/MapStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Renderer.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"
#include "gameplay/Stage.h"

void MapStage::Fields(engine::FieldVisitor& v) {
    v.Field("ballFlyEffectPrefab", ballFlyEffectPrefab);
    v.Field("planeRenderer", planeRenderer);
    v.Field("stageType", stageType);
    // Has to follow the read above, since it works on the location just loaded.
    stageType = Stage::KnownLocation(stageType, "Map stage", Name());
    v.Field("ballTransformPosition", ballTransformPosition);
    v.Field("footballGoalsTransform", footballGoalsTransform);
}

void MapStage::Awake() { isEffectAvailable = true; }

glm::vec3 MapStage::BallPosition() const {
    return ballTransformPosition ? ballTransformPosition->Position() : GetTransform().Position();
}

glm::vec3 MapStage::GoalPosition() const {
    return footballGoalsTransform ? footballGoalsTransform->Position() : GetTransform().Position();
}

float MapStage::ZSize() const {
    const engine::Renderer* plane = planeRenderer.Get();
    // Without a plane the stage takes up no length, so the next one on the map would start at the
    // same z.
    if (!plane) return 0.f;
    return plane->GetBounds().extents.z * GetTransform().LocalScale().z;
}

void MapStage::TryCreateEffect(const glm::vec3& ballPosition) {
    if (!isEffectAvailable || ballPosition.z < GetTransform().Position().z) return;
    // Cleared before the checks below, so a stage without a pool or a usable effect gives up after
    // one try instead of trying and logging again on later calls.
    isEffectAvailable = false;
    PoolManager* pool = PoolManager::Instance();
    if (!pool || ballFlyEffectPrefab.Empty()) return;
    // The effect takes the ball's x and z but a height of 0, however high the ball flies.
    auto* effect = pool->Pop<EffectHandler>(ballFlyEffectPrefab.Get(), {ballPosition.x, 0.f, ballPosition.z}, &GetTransform());
    if (!effect) {
        engine::Log::Error("{}: fly-over effect '{}' is not an effect", Name(), ballFlyEffectPrefab.Path());
        return;
    }
    effect->PlayEffect(kEffectLifeTime);
}
