#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

// Size of the output surface in pixels. Root canvases cover it; pointer positions are given
// in it with the origin at the bottom left. The window backend (or a test) sets it.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int Width();
    static int Height();
    // Non-positive sizes are refused with an error (the previous size stays).
    static void SetResolution(int width, int height);
    static Rect ScreenRect();
};

}  // namespace engine::ui
