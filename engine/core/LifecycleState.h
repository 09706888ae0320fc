#pragma once

#include "engine/core/Component.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/ExecutionOrderTable.h"
#include "engine/core/LiveComponentList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What the lifecycle keeps for one engine: the live components, the awaiting-Awake queue, the
// destroy queue and the execution-order table.
struct LifecycleState {
    LiveComponentList components;
    std::vector<Component*> awaitingAwake;
    DestroyQueue destroys;
    ExecutionOrderTable executionOrders;
    int suspended = 0;
    size_t pendingStarts = 0;
    uint64_t nextSequence = 0;
};

}  // namespace engine
