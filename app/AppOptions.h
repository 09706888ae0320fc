#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    std::string dataDir;  // empty: the default under the user's data folder
    std::string contentDir;  // empty: the content beside the program (see ContentFolder)
    // A window opens when a display is there and this is off (the command line turns it off
    // unless --headless is given); programs that start the game themselves run headless.
    bool headless = true;
    int windowWidth = 540;
    int windowHeight = 960;
    bool hiddenWindow = false;  // tests: a window nobody sees
    // Frames are paced by the real clock: always in a window, on request headless.
    bool realtime = false;
    std::string screenshot;  // a PNG of frame `frames` is written here, then the run ends
    int frames = -1;      // -1: until the game quits (headless: a default run length)
    std::optional<uint32_t> seed;
    std::string logLevel = "info";
    bool autoplay = false;  // a scripted player plays the levels
    int levels = -1;        // with autoplay: the run ends once this many levels were played (-1: no limit)
    std::string startScene = "loader";  // which start scene stands at build index 0 (content/Scenes/build.json)
    bool devScreen = false;  // development builds: open the developer screen once the menu is up
    std::string show;        // development builds: a screen or popup opened once the menu is up (ShowOnStart)
    bool help = false;
};

// Whether this zesto-run is the development form (built with ZESTO_DEVELOPMENT_BUILD).
bool BuiltForDevelopment();

// Null (after printing why) on a bad command line.
std::optional<AppOptions> ParseOptions(int argc, char** argv);
std::string Usage();

}  // namespace app
