#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/EngineState.h"

#include <algorithm>

namespace engine {
namespace {
SteadyClock fallbackClock;
Time::State& S() { return EngineState::Current().time; }
}  // namespace

Time::State& Time::Mutable() { return EngineState::Current().time; }

// The fixed step is counted in scaled time (the loop runs one per fixedDeltaTime of scaled time),
// so it is already the scaled length of a step; scaling it again would slow fixed motion twice.
float Time::DeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::UnscaledDeltaTime() { return S().inFixedStep ? FixedUnscaledDeltaTime() : S().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return S().fixedDeltaTime; }
float Time::FixedUnscaledDeltaTime() {
    return S().timeScale > 0.f ? S().fixedDeltaTime / S().timeScale : S().fixedDeltaTime;
}
float Time::TimeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.f, scale); }
double Time::TimeSinceLevelStart() { return S().time; }
double Time::UnscaledTime() { return S().unscaledTime; }
double Time::RealtimeSinceStartup() { return (S().clock ? S().clock : &fallbackClock)->Now(); }
int64_t Time::FrameCount() { return S().frameCount; }
bool Time::InFixedTimeStep() { return S().inFixedStep; }
int Time::TargetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

}  // namespace engine
