/*
 * Reads the settings file and passes each valid execution order to ExecutionOrder::Set; a file
 * with the wrong shape is refused before any order is set.
 */
#include "engine/data/ProjectSettings.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/platform/Content.h"

#include <filesystem>
#include "engine/data/JsonConvert.h"
#include "engine/data/JsonFile.h"

namespace engine {

bool ProjectSettings::Load() {
    const std::filesystem::path file = Content::Path("ProjectSettings.json");
    auto document = JsonFile::Read(file, "project settings");
    if (!document) return false;
    if (!document->is_object()) {
        Log::Error("{}: project settings must be a JSON object", file.string());
        return false;
    }
    auto orders = document->find("executionOrder");
    // The section is optional: without it there is nothing to set, and loading still succeeds.
    if (orders == document->end()) return true;
    if (!orders->is_object()) {
        Log::Error("{}: \"executionOrder\" must be an object", file.string());
        return false;
    }
    for (auto& [type, value] : orders->items()) {
        int order = 0;
        if (!JsonConvert::ToInt(value, order)) {
            Log::Error("{}: execution order of '{}' must be an integer, found {}", file.string(), type, JsonText::Excerpt(value));
            // A bad entry costs only itself: the orders after it are still set, and the result
            // stays true.
            continue;
        }
        ExecutionOrder::Set(type, order);
    }
    return true;
}

}  // namespace engine
