#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <memory>
#include <vector>

namespace engine {

// The scenes of one engine: the build list, the loaded scenes and the queued operations.
struct SceneManagerState {
    struct Operation {
        std::shared_ptr<AsyncOperation> op;
        bool load = true;
        int buildIndex = -1;
        Scene* scene = nullptr;
        LoadSceneMode mode = LoadSceneMode::Additive;
    };

    std::vector<BuildScene> build;
    SceneManager::SceneBuilder builder;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> dontDestroy;
    Scene* active = nullptr;
    std::vector<Operation> operations;
    std::vector<Operation>* running = nullptr;  // the batch ProcessOperations is working through
};

}  // namespace engine
