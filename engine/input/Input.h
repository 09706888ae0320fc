#pragma once

namespace engine {

// What the fingers are doing this frame, as the input back-end (or a test) reports it.
class Input {
public:
    // Fingers on the screen now; 0 with a mouse.
    static int TouchCount();
    // Negative counts are taken as 0.
    static void SetTouchCount(int count);

    static void Reset();
};

}  // namespace engine
