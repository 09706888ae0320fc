#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen the game draws to, in pixels: the one screen the UI lays out on (root canvases
// cover it; pointer positions are given in it with the origin at the bottom left) and the
// device-change watcher reads. The window backend (or a test) sets it; the default is a
// portrait phone screen.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int Width();
    static int Height();
    // A size that is not positive is refused with an error (the previous size stays).
    static void SetResolution(int width, int height);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Back to the default size and orientation.
    static void Reset();
};

}  // namespace engine
