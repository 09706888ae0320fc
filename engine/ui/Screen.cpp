/*
 * Keeps the one resolution shared by the whole program. A new size is taken as a pair or refused
 * as a pair, so width and height never come from different calls.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
int width = Screen::kDefaultWidth;
int height = Screen::kDefaultHeight;
}  // namespace

int Screen::Width() { return width; }

int Screen::Height() { return height; }

void Screen::SetResolution(int w, int h) {
    if (w <= 0 || h <= 0) {
        Log::Error("Screen resolution {}x{} refused; keeping {}x{}", w, h, width, height);
        return;
    }
    width = w;
    height = h;
}

Rect Screen::ScreenRect() { return {0.f, 0.f, float(width), float(height)}; }

}  // namespace engine::ui
