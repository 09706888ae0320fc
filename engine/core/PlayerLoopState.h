#pragma once

#include "engine/core/PlayerLoop.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The player loop's systems of one engine, by phase.
struct PlayerLoopState {
    struct Entry {
        uint64_t id;
        LoopSystem order;
        std::shared_ptr<std::function<void()>> system;
    };
    // Copy-on-write: a running phase keeps its snapshot alive, and a frame allocates nothing.
    using List = std::shared_ptr<const std::vector<Entry>>;
    using Phases = std::array<List, static_cast<size_t>(FramePhase::Count)>;

    PlayerLoopState() : phases(std::make_shared<Phases>()) {
        for (auto& list : *phases) list = std::make_shared<const std::vector<Entry>>();
    }

    // Shared so that a system's subscription can tell when its engine is gone.
    std::shared_ptr<Phases> phases;
    uint64_t nextId = 0;
};

}  // namespace engine
