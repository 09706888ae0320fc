#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"

#include <optional>
#include <vector>

namespace engine {

// Scenes as templates. content/Scenes/build.json lists the build scenes in order:
//   {"scenes": [{"name": "Start", "path": "Scenes/Start"}, ...]}
// and content/<path>.scene holds {"objects": [root objects in template format]}.
class SceneLoader {
public:
    // Reads the build list and installs it with the scene builder. False (with an error) when
    // build.json is missing or malformed; the builder is installed all the same.
    static bool Install();
    static std::optional<std::vector<BuildScene>> ReadBuildList();
    // The scene builder: copies the scene file's roots into `scene`. False when the file is
    // missing or malformed (the scene manager then drops the scene).
    static bool Build(Scene& scene, const BuildScene& entry);

    // Raised while a scene is built, after its objects and fields are in place and before any
    // of their Awakes (a scene context injects here).
    static inline Event<Scene&> SceneBuilt;
};

}  // namespace engine
