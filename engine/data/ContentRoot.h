#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the game's data lives (content/ of the source tree unless set); tests point it at a
// folder of their own.
class ContentRoot {
public:
    static std::filesystem::path Get();
    static void Set(std::filesystem::path root);
    static void Reset();
    // `relative` below the content root ("Resources", "Scenes/build.json").
    static std::filesystem::path Path(std::string_view relative);
};

}  // namespace engine
