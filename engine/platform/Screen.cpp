#include "engine/platform/Screen.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size {}x{} refused: both sides must be positive", width, height);
        return;
    }
    Current().width = width;
    Current().height = height;
}

ScreenOrientation Screen::Orientation() { return Current().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { Current().orientation = orientation; }

void Screen::Reset() { Current() = State{}; }

}  // namespace engine
