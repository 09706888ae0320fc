#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// What the fingers and keys are doing this frame, as the input back-end (or a test) reports it.
class Input {
public:
    // Fingers on the screen now; 0 with a mouse.
    static int TouchCount();
    // Negative counts are taken as 0.
    static void SetTouchCount(int count);

    // The input back-end (or a test) reports a key press. Like the back key, a press is seen by
    // every poll of the frame that follows it, then no more.
    static void PressKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);

    static void Reset();
};

}  // namespace engine
