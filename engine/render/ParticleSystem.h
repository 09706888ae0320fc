#pragma once

#include "engine/core/Component.h"
#include "engine/data/ResourceRef.h"
#include "engine/render/Material.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleSystemStopBehavior.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Emits particles on the game clock (or the unscaled one) while its object is active. A
// cycle lasts `duration` seconds: `rateOverTime` particles a second plus the bursts; a
// looping system starts the next cycle, another stops emitting at the end of its first.
// Each particle leaves the system's position along its forward axis at `startSpeed` and
// lives `startLifetime` seconds. Activating the object plays a `playOnAwake` system anew;
// deactivating it stops and clears it. Play, Stop and Clear reach the particle systems of
// the children too unless told otherwise.
class ParticleSystem : public Component {
public:
    // The shortest cycle, so that a cycle of zero length cannot spin a frame forever.
    static constexpr float kMinimumDuration = 0.01f;
    // The most cycles one step runs; the rest of a longer step is dropped with an error.
    static constexpr int kMaxCyclesPerStep = 1000;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts a cycle from its beginning unless it is emitting already.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles; emission goes on if it was on.
    void Clear(bool withChildren = true);
    // Advances the system by `seconds` (what each frame does with its frame time).
    void Simulate(float seconds);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsAlive(bool withChildren = true) const;
    size_t ParticleCount() const { return particles_.size(); }
    // Particles emitted since the last Play that started a cycle.
    int64_t EmittedCount() const { return emitted_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    float Time() const { return time_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool PlayOnAwake() const { return playOnAwake_; }
    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float rate) { rateOverTime_ = rate; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float StartSpeed() const { return startSpeed_; }
    float StartSize() const { return startSize_; }
    glm::vec4 StartColor() const { return startColor_; }
    void SetStartColor(const glm::vec4& color) { startColor_ = color; }
    int MaxParticles() const { return maxParticles_; }
    const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
    void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
    bool UseUnscaledTime() const { return useUnscaledTime_; }
    const ResourceRef<Material>& GetMaterial() const { return material_; }

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void PlaySelf();
    // One particle that has lived `age` seconds by the end of this step.
    void EmitAged(float age);
    float CycleLength();

    float duration_ = 5.f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.f;
    float startSpeed_ = 5.f;
    float startSize_ = 1.f;
    glm::vec4 startColor_{1.f, 1.f, 1.f, 1.f};
    float rateOverTime_ = 10.f;
    std::vector<ParticleBurst> bursts_;
    int maxParticles_ = 1000;
    bool useUnscaledTime_ = false;
    ResourceRef<Material> material_;

    bool emitting_ = false;
    float time_ = 0.f;
    double rateCarry_ = 0.0;  // the part of a particle the rate owes from earlier frames
    int64_t emitted_ = 0;
    bool durationWarned_ = false;
    bool cyclesWarned_ = false;
    std::vector<Particle> particles_;
};

}  // namespace engine
