/*
 * Runs the emission clock and the list of live particles. Update passes the frame time to
 * Simulate, which ages and removes old particles, then walks the step cycle by cycle, gathers the
 * birth moments from bursts and rate, and hands each to EmitAged. Births get the age they will
 * have at the end of the step, so results do not bunch up at frame boundaries. Play, Stop, Clear
 * and IsAlive work on the list that Family returns.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::Fields(FieldVisitor& v) {
    v.Field("duration", duration_);
    v.Field("loop", loop_);
    v.Field("playOnAwake", playOnAwake_);
    v.Field("startLifetime", startLifetime_);
    v.Field("startSpeed", startSpeed_);
    v.Field("startSize", startSize_);
    v.Field("startColor", startColor_);
    v.Field("rateOverTime", rateOverTime_);
    v.Field("bursts", bursts_);
    v.Field("maxParticles", maxParticles_);
    v.Field("useUnscaledTime", useUnscaledTime_);
    v.Field("material", material_);
}

void ParticleSystem::OnEnable() {
    // OnDisable has cleared emitting_, so PlaySelf does not return early and the cycle starts from
    // zero.
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime_ ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    // The cast lets the const IsAlive share this lookup with the calls that change systems.
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* system : Family(withChildren)) system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // A running cycle is left alone. Particles still alive from an earlier play are kept either
    // way.
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.f;
    rateCarry_ = 0.0;
    emitted_ = 0;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (auto* system : Family(withChildren)) {
        system->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* system : Family(withChildren)) system->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const auto* system : Family(withChildren)) {
        if (system->IsPlaying()) return true;
    }
    return false;
}

float ParticleSystem::CycleLength() {
    if (duration_ >= kMinimumDuration) return duration_;
    if (!durationWarned_) {
        Log::Error("ParticleSystem on '{}': duration {} is below {} s; {} s is used", Name(), duration_,
                   kMinimumDuration, kMinimumDuration);
        durationWarned_ = true;
    }
    return kMinimumDuration;
}

void ParticleSystem::EmitAged(float age) {
    // A negative limit counts as 0; cast directly it would become a huge size. Births refused here
    // are not counted in emitted_, while those dropped by the lifetime test below are.
    if (particles_.size() >= static_cast<size_t>(std::max(maxParticles_, 0))) return;
    ++emitted_;
    if (!(age < startLifetime_)) return;  // born and gone within this step
    const Transform& transform = GetTransform();
    Particle particle;
    particle.startPosition = transform.Position();
    particle.velocity = transform.Forward() * startSpeed_;
    // Position() is start plus velocity times age, so a particle born 0.1 s before the end of the
    // step at speed 5 already stands 0.5 along its path.
    particle.age = age;
    particle.lifetime = startLifetime_;
    particle.size = startSize_;
    particle.color = startColor_;
    particles_.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away as well.
    if (!(seconds > 0.f)) return;
    // Must come before emission: new particles already carry their age at the end of the step and
    // would be aged twice.
    for (auto& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    const float cycle = CycleLength();
    float remaining = seconds;
    int cycles = 0;
    while (remaining > 0.f && emitting_) {
        if (cycles == kMaxCyclesPerStep) {
            if (!cyclesWarned_) {
                Log::Error("ParticleSystem on '{}': a step of {} s spans more than {} cycles; the rest is dropped", Name(),
                           seconds, kMaxCyclesPerStep);
                cyclesWarned_ = true;
            }
            break;
        }
        const float start = time_;
        // Reaching the end is decided on the remaining time, not on `end`, which rounding
        // could leave a hair short of the cycle forever.
        const bool cycleEnds = cycle - start <= remaining;
        const float span = cycleEnds ? cycle - start : remaining;
        const float end = cycleEnds ? cycle : start + span;
        // Seconds from a moment `t` into this span until the end of the step.
        const float spanEndAge = remaining - span;
        // With a cycle of 1 s, time_ 0.9 and a step of 0.3, the first span is 0.1 and 0.2 remains
        // after it. A birth 0.05 into the span ends the step aged 0.2 + 0.05 = 0.25.
        auto ageAt = [&](float t) { return spanEndAge + (span - t); };

        std::vector<float> births;
        for (const auto& burst : bursts_) {
            const float at = std::clamp(burst.time, 0.f, cycle);
            // The end is excluded so that a burst on the border of two steps fires once. It is
            // included when the cycle ends, or a burst at the full duration would never fire.
            const bool inside = at >= start && (at < end || (cycleEnds && at <= end));
            if (!inside) continue;
            for (int i = 0; i < burst.count; ++i) births.push_back(at - start);
        }
        if (rateOverTime_ > 0.f) {
            const double rate = rateOverTime_;
            const double before = rateCarry_;
            const double after = before + rate * span;
            const auto due = static_cast<int64_t>(std::floor(after));
            // With carry 0.4, rate 10 and span 0.1 the sum is 1.4: one particle is due, at (1 -
            // 0.4) / 10 = 0.06 s, and 0.4 carries over.
            for (int64_t k = 1; k <= due; ++k) births.push_back(static_cast<float>((k - before) / rate));
            rateCarry_ = after - static_cast<double>(due);
        }
        // In time order, the earliest births of the span win when maxParticles_ cuts them off.
        std::sort(births.begin(), births.end());
        for (float t : births) EmitAged(ageAt(std::clamp(t, 0.f, span)));

        time_ = end;
        // Set to exactly 0 inside a cycle, so rounding cannot cause another pass.
        remaining = cycleEnds ? remaining - span : 0.f;
        if (cycleEnds) {
            ++cycles;
            if (loop_) time_ = 0.f;
            else emitting_ = false;
        }
    }
}

}  // namespace engine
