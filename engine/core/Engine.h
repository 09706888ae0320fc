#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::physics { class IPhysicsWorld; }
namespace engine::render { class IRenderer; }
namespace engine::audio { class IAudioDevice; }
namespace engine::input { class IInputSource; }

namespace engine {

class EngineState;

// The frame loop. One engine runs at a time; it owns the global engine state (scenes, live
// components, routines, time) and clears it when destroyed, so each test can start clean.
class Engine {
public:
    struct Options {
        float fixedDeltaTime = 0.02f;
        int maxFixedStepsPerFrame = 8;
        // Back-ends; each left empty gets its null implementation.
        std::shared_ptr<physics::IPhysicsWorld> physics;
        std::shared_ptr<render::IRenderer> renderer;
        std::shared_ptr<audio::IAudioDevice> audio;
        std::shared_ptr<input::IInputSource> input;
    };

    explicit Engine(IClock& clock);
    Engine(IClock& clock, Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One frame, its length read from the clock.
    void Frame();
    // Advances a manual clock by `seconds` (if the clock is manual), then runs one frame.
    void Step(float seconds);
    void Steps(int frames, float secondsPerFrame);

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    IClock& Clock() { return clock_; }
    physics::IPhysicsWorld& Physics() { return *options_.physics; }
    render::IRenderer& Renderer() { return *options_.renderer; }
    audio::IAudioDevice& Audio() { return *options_.audio; }
    input::IInputSource& Input() { return *options_.input; }
    Scene& CreateScene(const std::string& name);

    // Raised while the engine shuts down, after the scenes and the project context are gone:
    // systems that keep state of their own outside the engine's (sdk stand-ins) clear it here.
    // Loaded assets are still readable; they are freed after it.
    static inline Event<> OnShutdown;

private:
    std::unique_ptr<EngineState> state_;  // first built, last destroyed
    IClock& clock_;
    Options options_;
    double lastNow_ = 0.0;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitSent_ = false;
};

}  // namespace engine
