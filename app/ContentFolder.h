#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where a run finds the game's data. A folder holds it when it has the build list of scenes.
class ContentFolder {
public:
    static bool Holds(const std::filesystem::path& folder);

    // The folder for this run: `given` (--content-dir) when set, and none when it holds no
    // content; else the nearest folder beside the program that does (a content/ next to it, one
    // or two levels up: the checkout's content/ for build/bin/zesto-run, wherever the checkout was
    // moved); else the folder the program was built from. Each outcome is logged in one line.
    static std::optional<std::string> Choose(const std::string& given, const std::filesystem::path& program);

    // The running program's own file; empty when the system does not say.
    static std::filesystem::path ProgramFile();
};

}  // namespace app
