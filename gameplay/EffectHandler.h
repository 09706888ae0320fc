#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class TrailRenderer;
}

// Drives the particle systems and trails of one effect object. The lists are editor data: every
// particle system and trail renderer of the object and its children.
class EffectHandler : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // Plays every particle system (children included). Unless `destroyTime` is 0 the effect goes
    // back to its pool after that many seconds; with 0 it stays out until its user pushes it.
    void PlayEffect(float destroyTime);
    // Plays every particle system with its loop flag set to `isNeedLoop`, and turns the trails on.
    void PlayLoopingEffect(bool isNeedLoop);
    // Stops emitting (emitted particles live out their time) and turns the trails off.
    void StopEffect();
    // Stops, then removes every particle and every trail point.
    void Clear();

    const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems() const { return particleSystems; }
    const std::vector<engine::Ref<engine::TrailRenderer>>& TrailsRenderer() const { return trailsRenderer; }

    // Authoring command: lists every particle system and trail renderer of the object and its children.
    void FillParticleSystemsAndTrailsRendererDEBUG();

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::TrailRenderer>> trailsRenderer;
};
