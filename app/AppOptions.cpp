/*
 * Turns the command line into an AppOptions, or into nothing once a message about the first bad
 * argument has gone to stderr. ParseOptions makes one pass from left to right and gives each value
 * to a small parser that accepts a text only as a whole. A rule that joins two options is checked
 * after that pass, so their order is free. The development build adds options both to the parser
 * and to the usage text, and both ask the same function whether they apply.
 */
#include "app/AppOptions.h"

#include "app/ShowOnStart.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace app {
namespace {

// Succeeds only if the number fills the whole text. from_chars stops at the first character that
// does not fit, so "12x" stores 12 and yet returns false because end is short of the text's end.
// Empty text, a leading space or plus sign and a value too large for T fail as well. Callers must
// not use out after a false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A level name parses to the same level whatever the fallback; anything else does not.
bool IsLogLevel(std::string_view text) {
    // "off" gives Off on both sides and is accepted; an unknown word gives Trace on one side and
    // Off on the other, and is refused.
    return engine::Log::ParseLevel(text, engine::LogLevel::Trace) == engine::Log::ParseLevel(text, engine::LogLevel::Off);
}

}  // namespace

// Fixed when this file is compiled. Usage and ParseOptions both ask here instead of testing the
// macro, which keeps the listed options and the accepted ones in step.
bool BuiltForDevelopment() {
#ifdef ZESTO_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

// The text ends without a line break, so whoever prints it adds one, as the unknown option message
// does. A new option belongs in two places here, the synopsis and the list below it.
std::string Usage() {
    std::string usage =
        "usage: zesto-run [--data-dir DIR] [--content-dir DIR] [--headless] [--window WxH] [--realtime] [--screenshot PATH --frames N]\n"
        "                 [--frames N] [--seed N] [--log-level LEVEL] [--autoplay [--levels N]] [--start-scene NAME]";
    if (BuiltForDevelopment()) usage += " [--dev-screen] [--show NAME]";
    usage += "\n"
           "  --data-dir DIR     where preferences and caches live\n"
           "  --content-dir DIR  the game's content folder (default: the content/ beside the program)\n"
           "  --headless         run without a window (the default when no display is there)\n"
           "  --window WxH       the window's size in pixels (default 540x960)\n"
           "  --realtime         pace a headless run by the real clock, as a window is\n"
           "  --screenshot PATH  write a PNG of the last frame (--frames N) to PATH, then quit\n"
           "  --frames N         run N frames, then quit\n"
           "  --seed N           seed of the engine random\n"
           "  --log-level LEVEL  trace, debug, info, warning, error or off\n"
           "  --autoplay         a scripted player plays the levels (its drags wobble by --seed)\n"
           "  --levels N         with --autoplay: quit once the player has played N levels\n"
           "  --start-scene NAME the start scene: loader (the framework's loading steps, the default) or\n"
           "                     splash (the game's own splash, no loading steps)";
    if (BuiltForDevelopment()) {
        usage += "\n  --dev-screen       open the developer screen (as F3 does) once the menu is up";
        usage += "\n  --show NAME        open a screen or popup once the menu is up: " + ShowOnStart::Names();
    }
    return usage;
}

// "540x960" into its two sides; both must be whole and positive.
static bool ParseSize(std::string_view text, int& width, int& height) {
    // Splitting at the first x leaves any second one in the height: "540x960x2" hands "960x2" to
    // ParseNumber, which refuses it. "540x" leaves an empty height and fails the same way.
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    // Both sides are written before their range is tested, so "540x0" changes the caller's fields
    // and still returns false. Each side may be 1 to 16384.
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

// Stops at the first bad argument. An option given twice keeps its last value, and --help only
// sets a flag, so a bad argument after it still fails the whole line. Texts are copied into the
// result, which therefore does not depend on argv afterwards.
std::optional<AppOptions> ParseOptions(int argc, char** argv) {
    AppOptions options;
    options.headless = false;  // a person starting the game gets a window when one can be opened
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i onto it, so the loop's own step lands on the option
        // after the value: in "--frames 10 --seed 3" the frames branch uses arguments 1 and 2 and
        // the loop goes on at 3. The next argument is taken whatever it looks like, even if it
        // begins with dashes.
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zesto-run: %.*s needs a value\n", int(name.size()), name.data());
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--dev-screen") {
            if (!BuiltForDevelopment()) {
                std::fprintf(stderr, "zesto-run: --dev-screen needs the development build (make run-dev)\n");
                return std::nullopt;
            }
            options.devScreen = true;
        } else if (arg == "--show") {
            if (!BuiltForDevelopment()) {
                std::fprintf(stderr, "zesto-run: --show needs the development build (make run-dev)\n");
                return std::nullopt;
            }
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (!ShowOnStart::IsKnown(*v)) {
                std::fprintf(stderr, "zesto-run: --show takes one of: %s\n", ShowOnStart::Names().c_str());
                return std::nullopt;
            }
            options.show = std::string(*v);
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--window") {
            auto v = value(arg);
            if (!v || !ParseSize(*v, options.windowWidth, options.windowHeight)) {
                std::fprintf(stderr, "zesto-run: --window takes a size such as 540x960\n");
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            auto v = value(arg);
            // An empty path is refused because an empty screenshot field means that no picture was
            // asked for, which is how the check after the loop reads it.
            if (!v || v->empty()) {
                std::fprintf(stderr, "zesto-run: --screenshot needs a file to write\n");
                return std::nullopt;
            }
            options.screenshot = std::string(*v);
        } else if (arg == "--data-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (v->empty()) {
                std::fprintf(stderr, "zesto-run: --data-dir needs a folder; an empty one would put the player's data "
                                     "in the working folder\n");
                return std::nullopt;
            }
            options.dataDir = std::string(*v);
        } else if (arg == "--content-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // An empty contentDir stands for the folder beside the program, so an empty value
            // would look as if the option had not been given.
            if (v->empty()) {
                std::fprintf(stderr, "zesto-run: --content-dir needs a folder\n");
                return std::nullopt;
            }
            options.contentDir = std::string(*v);
        } else if (arg == "--frames") {
            auto v = value(arg);
            int n = 0;
            // Negative counts are refused since -1 is the field's own mark for "no limit given".
            // Zero passes here, though not together with --screenshot.
            if (!v || !ParseNumber(*v, n) || n < 0) {
                std::fprintf(stderr, "zesto-run: --frames takes a whole number of frames\n");
                return std::nullopt;
            }
            options.frames = n;
        } else if (arg == "--levels") {
            auto v = value(arg);
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n < 1) {
                std::fprintf(stderr, "zesto-run: --levels takes a whole number of levels, at least 1\n");
                return std::nullopt;
            }
            options.levels = n;
        } else if (arg == "--seed") {
            auto v = value(arg);
            uint32_t n = 0;
            // The unsigned type sets the range: 4294967295 is the largest seed, one more overflows
            // and fails, and a minus sign is no part of an unsigned number. Zero is a real seed,
            // as an absent one is an empty optional.
            if (!v || !ParseNumber(*v, n)) {
                std::fprintf(stderr, "zesto-run: --seed takes a whole number\n");
                return std::nullopt;
            }
            options.seed = n;
        } else if (arg == "--start-scene") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            // Only emptiness is checked here; any other name is passed on as it was typed.
            if (v->empty()) {
                std::fprintf(stderr, "zesto-run: --start-scene needs a name (loader or splash)\n");
                return std::nullopt;
            }
            options.startScene = std::string(*v);
        } else if (arg == "--log-level") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (!IsLogLevel(*v)) {
                std::fprintf(stderr, "zesto-run: unknown --log-level '%.*s': use trace, debug, info, warning, error or off\n",
                             int(v->size()), v->data());
                return std::nullopt;
            }
            options.logLevel = std::string(*v);
        } else {
            std::fprintf(stderr, "zesto-run: unknown option '%.*s'\n%s\n", int(arg.size()), arg.data(), Usage().c_str());
            return std::nullopt;
        }
    }
    // Waits for the end of the loop so that --frames may stand before or after --screenshot.
    // Without --frames the default of -1 fails this test too.
    if (!options.screenshot.empty() && options.frames < 1) {
        std::fprintf(stderr, "zesto-run: --screenshot needs --frames N (N at least 1): the frame to write\n");
        return std::nullopt;
    }
    return options;
}

}  // namespace app
