/*
 * Starts, stops and wipes an effect's particle systems and trails from two lists that are stored
 * as fields and can be refilled from the object's hierarchy. A timed effect hands its whole
 * GameObject to the pool, or destroys it after the same delay when no pool exists. Empty list
 * entries are skipped throughout.
 */
#include "gameplay/EffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/PoolManager.h"

void EffectHandler::Fields(engine::FieldVisitor& v) {
    v.Field("particleSystems", particleSystems);
    v.Field("trailsRenderer", trailsRenderer);
}

// Trails are left as they are here; only PlayLoopingEffect turns them on.
void EffectHandler::PlayEffect(float destroyTime) {
    for (const auto& system : particleSystems) {
        if (system) system->Play(true);
    }
    // Written as a negated test so that negative and NaN times also count as "no return", just
    // like 0.
    if (!(destroyTime > 0.f)) return;
    if (PoolManager* pool = PoolManager::Instance()) {
        pool->Push(&GetGameObject(), destroyTime);
        return;
    }
    // Without a pool the one-shot effect still has to go: destroy it when it would have been parked.
    engine::Log::Error("EffectHandler on \"{}\": no PoolManager to take the effect back; it is destroyed instead",
                       GetGameObject().Name());
    auto sequence = engine::TweenManager::CreateSequence();
    sequence.AppendInterval(destroyTime);
    sequence.AppendCallback([this] { engine::Lifecycle::Destroy(GetGameObject()); });
    sequence.SetTarget(this);
}

void EffectHandler::PlayLoopingEffect(bool isNeedLoop) {
    for (const auto& system : particleSystems) {
        if (!system) continue;
        system->Play(true);
        system->SetLoop(isNeedLoop);
    }
    for (const auto& trail : trailsRenderer) {
        if (trail) trail->SetEnabled(true);
    }
}

void EffectHandler::StopEffect() {
    for (const auto& system : particleSystems) {
        if (system) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
    for (const auto& trail : trailsRenderer) {
        if (trail) trail->SetEnabled(false);
    }
}

// Emission is stopped before the wipe, since a system still emitting would fill up again right
// after it.
void EffectHandler::Clear() {
    StopEffect();
    for (const auto& system : particleSystems) {
        if (system) system->Clear(true);
    }
    for (const auto& trail : trailsRenderer) {
        if (trail) trail->Clear();
    }
}

// Both lists are emptied first, so running the command twice leaves no duplicates. The `true`
// argument is passed to both searches alike.
void EffectHandler::FillParticleSystemsAndTrailsRendererDEBUG() {
    particleSystems.clear();
    trailsRenderer.clear();
    for (auto* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) particleSystems.emplace_back(system);
    for (auto* trail : GetGameObject().GetComponentsInChildren<engine::TrailRenderer>(true)) trailsRenderer.emplace_back(trail);
}
