/*
 * Keeps a sorted list of systems for each frame phase and runs them. A list is never changed in
 * place: Register and the subscription it returns each copy the list, edit the copy and swap it
 * into the slot. Nothing here locks, so registering, removing and running belong on one thread.
 */
#include "engine/core/PlayerLoop.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace engine {
namespace {

using Entry = PlayerLoopState::Entry;
using List = PlayerLoopState::List;

}  // namespace

Subscription PlayerLoop::Register(FramePhase phase, LoopSystem order, std::function<void()> system) {
    auto& loop = EngineState::Current().playerLoop;
    auto& slot = (*loop.phases)[static_cast<size_t>(phase)];
    const uint64_t id = ++loop.nextId;
    auto list = std::make_shared<std::vector<Entry>>(*slot);
    Entry entry{id, order, std::make_shared<std::function<void()>>(std::move(system))};
    // upper_bound lands after equals: with Default, Tweens, Tweens listed, a new Tweens goes to
    // index 3 and a new HttpPoll to index 1.
    auto at = std::upper_bound(list->begin(), list->end(), order, [](LoopSystem o, const Entry& e) { return o < e.order; });
    list->insert(at, std::move(entry));
    slot = std::move(list);
    // The system belongs to this engine's loop; once that engine is gone there is nothing to remove.
    std::weak_ptr<PlayerLoopState::Phases> owner = loop.phases;
    return Subscription([owner, phase, id] {
        auto phases = owner.lock();
        if (!phases) return;
        auto& s = (*phases)[static_cast<size_t>(phase)];
        auto l = std::make_shared<std::vector<Entry>>(*s);
        std::erase_if(*l, [id](const Entry& e) { return e.id == id; });
        s = std::move(l);
    });
}

void PlayerLoop::Run(FramePhase phase) {
    // Holding this list means that a system registered while the phase runs waits for the next
    // run, and one removed before its turn is still called this time.
    const List snapshot = (*EngineState::Current().playerLoop.phases)[static_cast<size_t>(phase)];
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
