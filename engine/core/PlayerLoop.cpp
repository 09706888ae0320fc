#include "engine/core/PlayerLoop.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Entry {
    uint64_t id;
    LoopSystem order;
    std::shared_ptr<std::function<void()>> system;
};

// Copy-on-write: a running phase keeps its snapshot alive, and a frame allocates nothing.
using List = std::shared_ptr<const std::vector<Entry>>;

std::array<List, static_cast<size_t>(FramePhase::Count)>& Phases() {
    static auto* phases = [] {
        auto* p = new std::array<List, static_cast<size_t>(FramePhase::Count)>();
        for (auto& list : *p) list = std::make_shared<const std::vector<Entry>>();
        return p;
    }();
    return *phases;
}
uint64_t nextId = 0;

}  // namespace

Subscription PlayerLoop::Register(FramePhase phase, LoopSystem order, std::function<void()> system) {
    auto& slot = Phases()[static_cast<size_t>(phase)];
    const uint64_t id = ++nextId;
    auto list = std::make_shared<std::vector<Entry>>(*slot);
    Entry entry{id, order, std::make_shared<std::function<void()>>(std::move(system))};
    auto at = std::upper_bound(list->begin(), list->end(), order, [](LoopSystem o, const Entry& e) { return o < e.order; });
    list->insert(at, std::move(entry));
    slot = std::move(list);
    return Subscription([phase, id] {
        auto& s = Phases()[static_cast<size_t>(phase)];
        auto l = std::make_shared<std::vector<Entry>>(*s);
        std::erase_if(*l, [id](const Entry& e) { return e.id == id; });
        s = std::move(l);
    });
}

void PlayerLoop::Run(FramePhase phase) {
    const List snapshot = Phases()[static_cast<size_t>(phase)];
    for (auto& entry : *snapshot) {
        try {
            (*entry.system)();
        } catch (const std::exception& e) {
            Log::Error("Exception in engine system: {}", e.what());
        } catch (...) {
            Log::Error("Exception in engine system: unknown");
        }
    }
}

}  // namespace engine
