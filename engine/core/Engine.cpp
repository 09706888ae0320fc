/*
 * Sets up the engine's state, fills in missing back-ends and drives each frame in a fixed order:
 * input, fixed steps, updates, rendering, audio, then destroys and scene operations. The
 * lifecycle, scene and routine calls are static, so they act on shared state and not on a given
 * Engine object.
 */
#include "engine/core/Engine.h"

#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimeDriver.h"
#include "engine/di/ProjectContext.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/input/NullInputSource.h"
#include "engine/physics/NullPhysicsWorld.h"
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine(IClock& clock) : Engine(clock, Options{}) {}

Engine::Engine(IClock& clock, Options options)
    : state_(std::make_unique<EngineState>()), clock_(clock), options_(std::move(options)) {
    if (!options_.physics) options_.physics = std::make_shared<physics::NullPhysicsWorld>();
    if (!options_.renderer) options_.renderer = std::make_shared<render::NullRenderer>();
    if (!options_.audio) options_.audio = std::make_shared<audio::NullAudioDevice>();
    if (!options_.input) options_.input = std::make_shared<input::NullInputSource>();
    if (current) Log::Error("A second engine was created while one runs; the new one takes over");
    current = this;
    TimeDriver::Reset(&clock_, options_.fixedDeltaTime);
    // Taken here so the first frame is measured from construction and not from the clock's zero.
    lastNow_ = clock_.Now();
}

// Quit is told while the scenes still exist, unless Quit() has already sent it. The state is freed
// after the OnShutdown handlers have run, and current is cleared only if no newer engine has taken
// it over.
Engine::~Engine() {
    if (!quitSent_) Lifecycle::SendApplicationQuit();
    SceneManager::Reset();
    Lifecycle::ProcessPendingDestroys();
    RoutineRunner::Clear();
    Lifecycle::Reset();
    ProjectContext::Reset();
    OnShutdown.Raise();
    MainThread::Clear();
    state_.reset();  // tweens, timers and HTTP requests end quietly, then the rest in declared order
    if (current == this) current = nullptr;
}

Engine* Engine::Current() { return current; }

void Engine::Frame() {
    const double now = clock_.Now();
    // A clock that went backwards gives 0 and a long stall is cut to the maximum. lastNow_ still
    // takes the real time, so the part cut off is not made up later.
    const float unscaled = static_cast<float>(std::clamp(now - lastNow_, 0.0, double(Time::kMaximumDeltaTime)));
    lastNow_ = now;
    const float delta = TimeDriver::BeginFrame(unscaled);

    MainThread::Drain();
    PlayerLoop::Run(FramePhase::FrameStart);
    options_.input->Poll();
    PlayerLoop::Run(FramePhase::Input);

    Lifecycle::RunStarts();
    fixedAccumulator_ += delta;
    const float fixedDelta = Time::FixedDeltaTime();
    int steps = 0;
    // Time short of a full step carries over: at a step of 0.02, a delta of 0.05 runs two steps
    // and leaves 0.01. The small tolerance counts a sum that rounding left just under a step.
    while (fixedAccumulator_ + 1e-7 >= fixedDelta && fixedDelta > 0.f) {
        if (steps == options_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
            break;
        }
        TimeDriver::BeginFixedStep();
        Lifecycle::RunFixedUpdate();
        PlayerLoop::Run(FramePhase::FixedStep);
        options_.physics->Step(fixedDelta);
        TimeDriver::EndFixedStep();
        fixedAccumulator_ -= fixedDelta;
        ++steps;
    }

    // Run a second time because the fixed steps may have added components, which should get Start
    // before their first Update.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    RoutineRunner::TickUpdate();
    PlayerLoop::Run(FramePhase::Update);

    Lifecycle::RunLateUpdate();
    PlayerLoop::Run(FramePhase::LateUpdate);

    PlayerLoop::Run(FramePhase::Render);
    options_.renderer->Render();
    options_.audio->Update();

    RoutineRunner::TickEndOfFrame();
    PlayerLoop::Run(FramePhase::EndOfFrame);
    Lifecycle::ProcessPendingDestroys();
    SceneManager::ProcessOperations();
}

void Engine::Step(float seconds) {
    if (auto* manual = dynamic_cast<ManualClock*>(&clock_)) manual->Advance(seconds);
    Frame();
}

void Engine::Steps(int frames, float secondsPerFrame) {
    for (int i = 0; i < frames; ++i) Step(secondsPerFrame);
}

void Engine::SetApplicationPaused(bool paused) { Lifecycle::SendApplicationPause(paused); }

void Engine::SetApplicationFocused(bool focused) { Lifecycle::SendApplicationFocus(focused); }

void Engine::Quit() {
    quitRequested_ = true;
    if (!quitSent_) {
        // Set before the hooks run, so one that calls Quit again does not send a second round.
        quitSent_ = true;
        Lifecycle::SendApplicationQuit();
    }
}

Scene& Engine::CreateScene(const std::string& name) { return SceneManager::CreateScene(name); }

}  // namespace engine
