#pragma once

#include <cstdint>

namespace engine {

// The device's back key (Escape on a desktop), polled by screens each frame. A press is seen by
// every poll of the frame that follows it, then no more.
class BackKey {
public:
    // The input back-end (or a test) reports a press.
    static void Press();
    static bool WasPressedThisFrame();
    static void Reset();
};

}  // namespace engine
