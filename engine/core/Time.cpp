#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {
namespace {
Time::State state;
SteadyClock fallbackClock;
}  // namespace

Time::State& Time::Mutable() { return state; }

void Time::Reset(const IClock* clock) {
    state = State{};
    state.clock = clock;
}

// The fixed step is counted in scaled time (the loop runs one per fixedDeltaTime of scaled time),
// so it is already the scaled length of a step; scaling it again would slow fixed motion twice.
float Time::DeltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime; }
float Time::UnscaledDeltaTime() { return state.inFixedStep ? FixedUnscaledDeltaTime() : state.unscaledDeltaTime; }
float Time::FixedDeltaTime() { return state.fixedDeltaTime; }
float Time::FixedUnscaledDeltaTime() {
    return state.timeScale > 0.f ? state.fixedDeltaTime / state.timeScale : state.fixedDeltaTime;
}
float Time::TimeScale() { return state.timeScale; }
void Time::SetTimeScale(float scale) { state.timeScale = std::max(0.f, scale); }
double Time::TimeSinceLevelStart() { return state.time; }
double Time::UnscaledTime() { return state.unscaledTime; }
double Time::RealtimeSinceStartup() { return (state.clock ? state.clock : &fallbackClock)->Now(); }
int64_t Time::FrameCount() { return state.frameCount; }
bool Time::InFixedTimeStep() { return state.inFixedStep; }
int Time::TargetFrameRate() { return state.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state.targetFrameRate = fps; }

}  // namespace engine
