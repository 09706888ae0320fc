#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

// The routines of one engine.
struct RoutineState {
    struct Entry {
        Ref<Component> owner;
        const Component* ownerRaw = nullptr;
        Routine::Handle root;
        std::shared_ptr<int> alive;
    };
    std::vector<Entry> entries;
    // Routines running their first part inside StartRoutine, not yet listed: a stop reaches them too.
    std::vector<Entry*> starting;
};

}  // namespace engine
