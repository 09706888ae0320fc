#pragma once

#include <string>
#include <vector>

namespace app {

// The start scenes a run can begin with, from "startScenes" in content/Scenes/build.json:
// each names a scene file that can stand at build index 0 in place of the listed start scene.
class StartScenes {
public:
    struct Entry {
        std::string name;
        std::string path;
    };

    static std::vector<Entry> Read();
    // Puts the named start scene at build index 0 (after the build list is installed). False,
    // with an error naming the known start scenes, for a name the list lacks.
    static bool Use(const std::string& name);
};

}  // namespace app
