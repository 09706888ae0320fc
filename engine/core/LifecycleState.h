#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// What the lifecycle keeps for one engine: the live components, the awaiting-Awake queue, the
// destroy queues and the execution-order table.
struct LifecycleState {
    // Every registered component, sorted by (execution order, sequence). Destroyed entries are
    // nulled (each component knows its slot) and compacted when no pass is iterating.
    std::vector<Component*> live;
    // Added since the last merge, in the order they came; merged into `live` before the next pass
    // (one sort and merge per batch, so loading a scene does not shift the list per component).
    std::vector<Component*> added;
    std::vector<Component*> awaitingAwake;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    // Destroyed at once while a hook ran: unreachable already, freed when the outermost hook returns.
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    int iterating = 0;
    bool dirty = false;
    int suspended = 0;
    size_t pendingStarts = 0;
    uint64_t nextSequence = 0;
    // Execution order per component type name.
    std::unordered_map<std::string, int> executionOrders;
};

}  // namespace engine
