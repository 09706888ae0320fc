/*
 * Holds the touch count and, for each key, the one frame in which its press is visible. PressKey
 * stores the next frame's number and GetKeyDown compares it with the current one, so presses
 * expire without being cleared.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
namespace {
// Sized from the last enumerator: a key added after F3 must replace it here, or its presses are
// ignored.
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::F3) + 1;

struct State {
    int touches = 0;
    // The frame in which each key's last press is seen; -1 for none.
    std::array<int64_t, kKeyCount> pressedFrame{};
};

State& Current() {
    static State state = [] {
        State s;
        s.pressedFrame.fill(-1);
        return s;
    }();
    return state;
}

size_t Slot(KeyCode key) { return static_cast<size_t>(key); }
}  // namespace

int Input::TouchCount() { return Current().touches; }
void Input::SetTouchCount(int count) { Current().touches = count < 0 ? 0 : count; }

void Input::PressKey(KeyCode key) {
    if (Slot(key) >= kKeyCount) return;
    Current().pressedFrame[Slot(key)] = Time::FrameCount() + 1;
}

bool Input::GetKeyDown(KeyCode key) {
    if (Slot(key) >= kKeyCount) return false;
    const int64_t frame = Current().pressedFrame[Slot(key)];
    return frame >= 0 && Time::FrameCount() == frame;
}

void Input::Reset() {
    Current().touches = 0;
    Current().pressedFrame.fill(-1);
}

}  // namespace engine
