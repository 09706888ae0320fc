/*
 * Writes the shared Time state at each frame start and around each fixed step.
 */
#include "engine/core/TimeDriver.h"

#include "engine/core/Time.h"

namespace engine {

void TimeDriver::Reset(const IClock* clock, float fixedDeltaTime) {
    auto& t = Time::Mutable();
    // Replaces the whole state, so time scale and target frame rate return to their defaults too.
    t = Time::State{};
    t.clock = clock;
    t.fixedDeltaTime = fixedDeltaTime;
}

float TimeDriver::BeginFrame(float unscaledSeconds) {
    auto& t = Time::Mutable();
    t.unscaledDeltaTime = unscaledSeconds;
    // With scale 0.5, a 0.02 s frame gives 0.01.
    t.deltaTime = unscaledSeconds * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaledSeconds;
    ++t.frameCount;
    return t.deltaTime;
}

void TimeDriver::BeginFixedStep() {
    auto& t = Time::Mutable();
    t.inFixedStep = true;
    t.fixedTime += t.fixedDeltaTime;
}

void TimeDriver::EndFixedStep() { Time::Mutable().inFixedStep = false; }

}  // namespace engine
