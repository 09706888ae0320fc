#pragma once

#include "engine/core/Subscription.h"
#include "engine/motion/reactive/Disposable.h"
#include "engine/motion/reactive/Observer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class EngineState;
}

namespace engine::rx {

// Runs the main-thread time streams (timers, intervals, per-frame streams). A timer made
// during a frame starts counting at the next frame's start (FrameStart phase), and is counted
// down in the Update phase, so "next frame" really is the next one. Disposed timers stop.
class ReactiveScheduler {
public:
    enum class Clock { ScaledTime, UnscaledTime, Frames };

    static ReactiveScheduler& Instance();
    // Drops every timer without completing it (tests, and the engine's shutdown).
    static void Reset();

    // Delivers 0, 1, 2 ... : first after `due` (seconds or frames), then every `period` if
    // `repeat`; a one-shot completes after its value. A repeating timer fires at most once a frame.
    Disposable Schedule(Clock clock, double due, double period, bool repeat, Observer<int64_t> observer);

    // The player loop calls these; tests may call them directly.
    void BeginFrame();
    void Tick(float deltaTime, float unscaledDeltaTime);
    size_t ActiveCount() const;

    ReactiveScheduler(const ReactiveScheduler&) = delete;
    ReactiveScheduler& operator=(const ReactiveScheduler&) = delete;
    ~ReactiveScheduler();

private:
    struct Entry {
        Clock clock;
        double remaining;
        double period;
        bool repeat;
        bool alive = true;
        int64_t count = 0;
        Observer<int64_t> observer;
    };

    friend class engine::EngineState;
    ReactiveScheduler();

    std::vector<std::shared_ptr<Entry>> active_;
    std::vector<std::shared_ptr<Entry>> pending_;  // made since the current frame began
    Subscription frameStartSystem_;
    Subscription updateSystem_;
};

}  // namespace engine::rx
