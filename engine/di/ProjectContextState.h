#pragma once

#include "engine/di/ProjectContext.h"

#include <memory>
#include <vector>

namespace engine {

// One engine's project context and the hooks that run before it installs.
struct ProjectContextState {
    std::unique_ptr<ProjectContext> instance;
    std::vector<ProjectContext::PreInstallHook> hooks;
};

}  // namespace engine
