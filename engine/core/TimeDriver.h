#pragma once

namespace engine {

class IClock;

// The one writer of frame time. The engine loop drives it each frame; a test of a system that
// runs off the player loop alone (tweens, timers) drives it the same way without an engine.
class TimeDriver {
public:
    // Starts time over at zero, read from `clock` (null: the steady clock).
    static void Reset(const IClock* clock, float fixedDeltaTime);
    // A new frame of `unscaledSeconds`: sets the deltas at the current time scale, advances the
    // level time and counts the frame. Returns the scaled delta.
    static float BeginFrame(float unscaledSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
