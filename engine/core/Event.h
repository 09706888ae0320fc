/*
 * Keeps callbacks in a shared State and calls them in the order they subscribed. Subscribe hands
 * out a Subscription that holds the state only weakly, so it may outlive the event. While a raise
 * runs, a removal just marks its slot dead; dead slots are erased once the outermost raise ends,
 * which keeps the indexes steady for nested raises.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <deque>

namespace engine {

// Multicast event. Listeners added during a raise are not called by that raise; listeners
// removed during a raise are not called after their removal. A listener that throws is
// logged and the others still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        // Ids start at 1 and Clear does not reset the counter, so a Subscription from before a
        // Clear cannot remove a listener added after it.
        const uint64_t id = ++state_->nextId;
        state_->slots.push_back({id, std::move(handler), true});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    void Raise(Args... args) const {
        State& s = *state_;
        // A listener may destroy the event itself; this copy keeps the slots until the loop is
        // done.
        auto keepAlive = state_;
        const size_t count = s.slots.size();
        ++s.raising;
        for (size_t i = 0; i < count && i < s.slots.size(); ++i) {
            if (!s.slots[i].alive) continue;
            try {
                s.slots[i].handler(args...);  // a deque keeps the slot in place if a listener subscribes
            } catch (const std::exception& e) {
                Log::Error("Exception in event listener: {}", e.what());
            } catch (...) {
                Log::Error("Exception in event listener: unknown");
            }
        }
        // With a raise inside a raise the counter goes 2, 1, 0, and only the step to 0 erases,
        // since the outer loop still goes by index.
        if (--s.raising == 0 && s.dirty) s.Compact();
    }

    void operator()(Args... args) const { Raise(args...); }

    bool HasListeners() const {
        for (auto& slot : state_->slots) {
            if (slot.alive) return true;
        }
        return false;
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& slot : state_->slots) n += slot.alive ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& slot : state_->slots) slot.alive = false;
        state_->dirty = true;
        if (state_->raising == 0) state_->Compact();
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool alive;
    };
    struct State {
        std::deque<Slot> slots;
        uint64_t nextId = 0;
        int raising = 0;
        bool dirty = false;

        void Remove(uint64_t id) {
            for (auto& slot : slots) {
                // Only marked here: a listener that removes itself is still running from this
                // slot's handler.
                if (slot.id == id) slot.alive = false;
            }
            dirty = true;
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return !s.alive; });
            dirty = false;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
