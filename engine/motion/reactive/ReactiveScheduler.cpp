/*
 * Runs one-shot and repeating timers on scaled time, unscaled time or frame counts. Schedule puts
 * an entry in pending_, BeginFrame moves it to active_ at the start of a frame, and Tick counts it
 * down in the Update phase and calls its observer when due. Disposing or resetting just clears an
 * entry's alive flag, and dead entries are erased outside the loop.
 */
#include "engine/motion/reactive/ReactiveScheduler.h"

#include "engine/core/EngineState.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine::rx {
namespace {
// A remainder this small counts as due, so rounding left by repeated subtraction does not delay a
// timer by a frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

ReactiveScheduler::ReactiveScheduler() {
    frameStartSystem_ = PlayerLoop::Register(FramePhase::FrameStart, LoopSystem::ReactiveFrameStart, [this] { BeginFrame(); });
    updateSystem_ = PlayerLoop::Register(FramePhase::Update, LoopSystem::ReactiveTimers,
                                         [this] { Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

ReactiveScheduler::~ReactiveScheduler() {
    for (auto& e : active_) e->alive = false;
    for (auto& e : pending_) e->alive = false;
}

ReactiveScheduler& ReactiveScheduler::Instance() { return *EngineState::Current().reactive; }

void ReactiveScheduler::Reset() {
    auto& self = Instance();
    // Taken out first, so a Tick that is running finds active_ empty and ends after its current
    // entry.
    auto active = std::move(self.active_);
    auto pending = std::move(self.pending_);
    self.active_.clear();
    self.pending_.clear();
    for (auto& e : active) e->alive = false;
    for (auto& e : pending) e->alive = false;
}

Disposable ReactiveScheduler::Schedule(Clock clock, double due, double period, bool repeat, Observer<int64_t> observer) {
    if (!std::isfinite(due) || due < 0.0) due = 0.0;
    if (!std::isfinite(period) || period < 0.0) period = 0.0;
    if (clock == Clock::Frames) {
        // Frame counts are whole: 2.4 becomes 2.
        due = std::max(1.0, std::round(due));  // zero frames still means the next frame
        period = std::max(1.0, std::round(period));
    }
    auto entry = std::make_shared<Entry>(Entry{clock, due, period, repeat, true, 0, std::move(observer)});
    pending_.push_back(entry);
    // Weak, because the subscriber may own this handle while the entry owns the subscriber; a
    // strong pointer would close that cycle.
    std::weak_ptr<Entry> weak = entry;
    return Disposable::Create([weak] {
        if (auto e = weak.lock()) {
            e->alive = false;
            e->observer = {};  // lets go of the subscriber now, not at the next frame
        }
    });
}

// Entries join here and not in Tick, so a timer is not charged with the delta of the frame that
// scheduled it.
void ReactiveScheduler::BeginFrame() {
    std::erase_if(active_, [](const auto& e) { return !e->alive; });
    for (auto& e : pending_) {
        if (e->alive) active_.push_back(std::move(e));
    }
    pending_.clear();
}

void ReactiveScheduler::Tick(float deltaTime, float unscaledDeltaTime) {
    for (size_t i = 0; i < active_.size(); ++i) {
        std::shared_ptr<Entry> e = active_[i];  // a subscriber may Reset() the scheduler
        if (!e->alive) continue;
        switch (e->clock) {
            case Clock::ScaledTime: e->remaining -= deltaTime; break;
            case Clock::UnscaledTime: e->remaining -= unscaledDeltaTime; break;
            case Clock::Frames: e->remaining -= 1.0; break;
        }
        if (e->remaining > kEpsilon) continue;
        const int64_t n = e->count++;
        if (!e->repeat) {
            // Marked dead and its observer moved out before the calls, so a callback that disposes
            // its own handle cannot destroy the function being run.
            e->alive = false;
            Observer<int64_t> observer = std::move(e->observer);
            e->observer = {};
            detail::Guarded([&] { observer.OnNext(n); });
            detail::Guarded([&] { observer.OnCompleted(); });
            continue;
        }
        // Carries the overshoot over: with period 1.0, a remainder of -0.2 gives 0.8. Firing
        // happens at most once per tick, and a larger backlog is dropped: with period 0.1, -0.4
        // gives 0.
        e->remaining = std::max(0.0, e->remaining + e->period);
        Observer<int64_t> observer = e->observer;  // it may dispose itself while running
        detail::Guarded([&] { observer.OnNext(n); });
    }
    std::erase_if(active_, [](const auto& e) { return !e->alive; });
}

// Includes timers still waiting for their first frame; disposed ones not yet erased are left out.
size_t ReactiveScheduler::ActiveCount() const {
    size_t n = 0;
    for (const auto& e : active_) n += e->alive ? 1 : 0;
    for (const auto& e : pending_) n += e->alive ? 1 : 0;
    return n;
}

}  // namespace engine::rx
