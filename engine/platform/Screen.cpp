/*
 * Holds the one process-wide screen size and orientation, starting from the defaults. The size and
 * the orientation are set independently: turning the orientation does not swap width and height.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }

// Both sides are checked before either is stored, so a refused call never leaves half of a new
// size.
void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen resolution {}x{} refused: both sides must be positive; keeping {}x{}", width, height,
                   Current().width, Current().height);
        return;
    }
    Current().width = width;
    Current().height = height;
}

ScreenOrientation Screen::Orientation() { return Current().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { Current().orientation = orientation; }

void Screen::Reset() { Current() = State{}; }

}  // namespace engine
