#pragma once

#include "engine/motion/reactive/Observable.h"
#include "engine/motion/reactive/Unit.h"

#include <cstdint>

namespace engine::rx {

// Main-thread time streams, run by ReactiveScheduler. Each subscription has its own timer,
// which starts counting at the next frame and stops when disposed.

// 0 once after `seconds` of scaled time (or unscaled with ignoreTimeScale), then completes.
Observable<int64_t> Timer(float seconds);
Observable<int64_t> Timer(float seconds, bool ignoreTimeScale);
// 0, 1, 2 ... every `seconds`, at most once a frame.
Observable<int64_t> Interval(float seconds, bool ignoreTimeScale = false);
// 0, 1, 2 ... once every frame, from the next frame on.
Observable<int64_t> EveryUpdate();
// Once at the next frame, then completes.
Observable<Unit> NextFrame();
// 0 once after `frames` frames (at least one), then completes.
Observable<int64_t> TimerFrame(int frames);

}  // namespace engine::rx
