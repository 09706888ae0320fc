#pragma once

namespace engine {

// content/ProjectSettings.json: {"executionOrder": {"TypeName": order, ...}} goes to ExecutionOrder.
class ProjectSettings {
public:
    // False (with an error) when the file is missing or malformed; bad entries are skipped.
    static bool Load();
};

}  // namespace engine
