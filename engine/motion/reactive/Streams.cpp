/*
 * Builds timer, interval and frame streams as cold observables: nothing is scheduled until someone
 * subscribes, and each subscription then gets its own entry in the scheduler through one shared
 * helper.
 */
#include "engine/motion/reactive/Streams.h"

#include "engine/motion/reactive/ReactiveScheduler.h"

namespace engine::rx {
namespace {

Observable<int64_t> Scheduled(ReactiveScheduler::Clock clock, double due, double period, bool repeat) {
    // Captured by value, as the lambda outlives this call and runs again for each later
    // subscriber.
    return Observable<int64_t>([=](const Observer<int64_t>& observer) {
        return ReactiveScheduler::Instance().Schedule(clock, due, period, repeat, observer);
    });
}

ReactiveScheduler::Clock TimeClock(bool ignoreTimeScale) {
    return ignoreTimeScale ? ReactiveScheduler::Clock::UnscaledTime : ReactiveScheduler::Clock::ScaledTime;
}

}  // namespace

Observable<int64_t> Timer(float seconds) { return Timer(seconds, false); }

Observable<int64_t> Timer(float seconds, bool ignoreTimeScale) {
    return Scheduled(TimeClock(ignoreTimeScale), seconds, 0.0, false);
}

Observable<int64_t> Interval(float seconds, bool ignoreTimeScale) {
    // Due and period are equal, so the first value also waits one full interval.
    return Scheduled(TimeClock(ignoreTimeScale), seconds, seconds, true);
}

Observable<int64_t> EveryUpdate() { return Scheduled(ReactiveScheduler::Clock::Frames, 1.0, 1.0, true); }

Observable<Unit> NextFrame() { return TimerFrame(1).AsUnitObservable(); }

Observable<int64_t> TimerFrame(int frames) {
    return Scheduled(ReactiveScheduler::Clock::Frames, frames, 0.0, false);
}

}  // namespace engine::rx
