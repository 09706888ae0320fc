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
    int order;
    std::shared_ptr<std::function<void()>> system;
};

std::array<std::vector<Entry>, static_cast<size_t>(FramePhase::Count)>& Phases() {
    static auto* phases = new std::array<std::vector<Entry>, static_cast<size_t>(FramePhase::Count)>();
    return *phases;
}
uint64_t nextId = 0;

}  // namespace

Subscription PlayerLoop::Register(FramePhase phase, int order, std::function<void()> system) {
    auto& list = Phases()[static_cast<size_t>(phase)];
    const uint64_t id = ++nextId;
    Entry entry{id, order, std::make_shared<std::function<void()>>(std::move(system))};
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Entry& e) { return o < e.order; });
    list.insert(at, std::move(entry));
    return Subscription([phase, id] {
        auto& l = Phases()[static_cast<size_t>(phase)];
        std::erase_if(l, [id](const Entry& e) { return e.id == id; });
    });
}

void PlayerLoop::Run(FramePhase phase) {
    auto snapshot = Phases()[static_cast<size_t>(phase)];
    for (auto& entry : snapshot) {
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
