#pragma once

#include "engine/input/IInputSource.h"

#include <cstdint>

namespace engine {
class SdlWindow;
}

namespace engine::input {

// The window's events each frame: the mouse's press, move and release (or the first finger's)
// go to the current event system as one pointer; Escape (and a back button) presses the back
// key; the window losing focus or being minimised reaches the engine as focus and pause
// changes; closing the window asks the engine to quit; a resize lays the screen out again.
class SdlInputSource : public IInputSource {
public:
    explicit SdlInputSource(SdlWindow& window) : window_(window) {}

    void Poll() override;

private:
    void SetForeground(bool foreground);

    SdlWindow& window_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;  // the finger that drives the pointer while one is down
    bool foreground_ = true;
};

}  // namespace engine::input
