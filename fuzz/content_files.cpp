// A template and a settings asset, read from a content folder through the template loader and
// the resource loader, with every component and asset type of the game registered.
#include "FuzzInput.h"
#include "app/GameStartup.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Folder that receives the input files; set once in LLVMFuzzerInitialize, before the first input.
std::filesystem::path g_resources;

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    app::RegisterGameTypes();
    // The process id keeps fuzzers running side by side out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("zesto-fuzz-content-" + std::to_string(getpid()));
    g_resources = root / "Resources";
    std::filesystem::create_directories(g_resources);
    engine::Content::SetRoot(root.string());
    // A static can be used by the captureless exit handler. It is made before the handler is
    // registered, so it is still alive when the handler runs.
    static const std::filesystem::path made = root;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(made, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The clock is constructed before the engine that is given it, and destroyed after it.
    static engine::ManualClock clock;
    static engine::Engine engine(clock);
    const std::string text = fuzz::Text(data, size);
    // The same text goes into both files, so one input reaches the template loader and the asset
    // loader.
    WriteFile(g_resources / "Fuzz.prefab", text);
    WriteFile(g_resources / "Fuzz.asset", text);
    // Both names stay the same from input to input, so loaded resources are dropped before the new
    // files are read.
    engine::Resources::UnloadAll();
    (void)engine::Resources::LoadTemplate("Fuzz");
    (void)engine::Resources::LoadAsset("Fuzz");
    engine::Resources::UnloadAll();
    return 0;
}
