/*
 * Reads the optional start scenes from the build list file and swaps a chosen one into the
 * engine's list of build scenes. Choosing reads the file afresh on each call, looks the name up,
 * and then replaces only the first build scene. That list must already be filled, because there
 * has to be an entry to replace.
 */
#include "app/StartScenes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/Content.h"

#include <filesystem>

namespace app {

std::vector<StartScenes::Entry> StartScenes::Read() {
    std::vector<Entry> out;
    const std::filesystem::path file = engine::Content::Path("Scenes/build.json");
    auto document = engine::JsonFile::Read(file, "build list");
    // An unreadable document, or one without a "startScenes" array, gives an empty list, so Use
    // then reports the name as unknown.
    if (!document || !document->is_object()) return out;
    auto list = document->find("startScenes");
    if (list == document->end() || !list->is_array()) return out;
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("name") || !entry.contains("path") || !entry["name"].is_string() ||
            !entry["path"].is_string()) {
            engine::Log::Error("{}: a start scene needs a \"name\" and a \"path\"; skipped", file.string());
            // One bad entry costs only itself; the entries after it are still read.
            continue;
        }
        out.push_back({entry["name"].get<std::string>(), entry["path"].get<std::string>()});
    }
    return out;
}

bool StartScenes::Use(const std::string& name) {
    const std::vector<Entry> entries = Read();
    std::string known;
    for (const Entry& entry : entries) {
        // The first match wins if a name is listed twice.
        if (entry.name == name) {
            std::vector<engine::BuildScene> scenes = engine::SceneManager::BuildScenes();
            if (scenes.empty()) {
                engine::Log::Error("No build scenes: the start scene '{}' has no place to stand", name);
                return false;
            }
            // Only the last part of the path becomes the scene's name: "Scenes/A/B" gives "B".
            const std::string stem = std::filesystem::path(entry.path).filename().string();
            scenes[0] = {stem, entry.path};
            // The edited list is installed whole, so the scenes after index 0 keep their indices.
            engine::SceneManager::SetBuildScenes(std::move(scenes));
            engine::Log::Info("Start scene: {} ({})", name, entry.path);
            return true;
        }
        known += (known.empty() ? "" : ", ") + entry.name;
    }
    engine::Log::Error("Unknown start scene '{}'; the build list offers: {}", name, known.empty() ? "none" : known);
    return false;
}

}  // namespace app
