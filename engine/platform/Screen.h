#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen the game draws to, in pixels. The window backend (or a test) sets it; the
// default is a portrait phone screen, 1080 x 1920.
class Screen {
public:
    static int Width();
    static int Height();
    // A size that is not positive is refused with an error.
    static void SetSize(int width, int height);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static void Reset();
};

}  // namespace engine
