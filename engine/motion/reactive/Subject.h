#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "engine/motion/reactive/Observable.h"
#include "engine/motion/reactive/Observer.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>

namespace engine::rx {

// Hot stream pushed by hand. Observers added while it delivers wait for the next value;
// observers disposed while it delivers get nothing more. A throwing observer is logged and
// the others still get the value. After OnCompleted or OnError it is stopped: later values
// are dropped and later subscribers get the end at once.
template <class T>
class Subject {
public:
    Subject() : state_(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        auto keep = state_;
        if (keep->stopped) return;
        keep->Each([&](const Observer<T>& o) { o.OnNext(value); });
    }
    void OnError(std::exception_ptr error) {
        auto keep = state_;
        if (keep->stopped) return;
        keep->stopped = true;
        keep->error = error;
        keep->Each([&](const Observer<T>& o) { o.OnError(error); });
        keep->ClearAll();
    }
    void OnCompleted() {
        auto keep = state_;
        if (keep->stopped) return;
        keep->stopped = true;
        keep->Each([](const Observer<T>& o) { o.OnCompleted(); });
        keep->ClearAll();
    }

    Observable<T> AsObservable() const {
        auto state = state_;
        return Observable<T>([state](const Observer<T>& observer) { return state->Add(state, observer); });
    }
    template <class... A>
    Disposable Subscribe(A&&... args) const {
        return AsObservable().Subscribe(std::forward<A>(args)...);
    }

    bool HasObservers() const {
        for (const auto& slot : state_->slots) {
            if (slot.alive) return true;
        }
        return false;
    }
    bool IsStopped() const { return state_->stopped; }

private:
    struct Slot {
        uint64_t id;
        Observer<T> observer;
        bool alive;
    };
    struct State {
        std::deque<Slot> slots;  // a deque keeps the slot being called in place when one is added
        uint64_t nextId = 0;
        int delivering = 0;
        bool stopped = false;
        std::exception_ptr error;

        template <class F>
        void Each(F&& deliver) {
            const size_t count = slots.size();
            ++delivering;
            for (size_t i = 0; i < count && i < slots.size(); ++i) {
                if (!slots[i].alive) continue;
                detail::Guarded([&] { deliver(slots[i].observer); });
            }
            if (--delivering == 0) Compact();
        }
        Disposable Add(const std::shared_ptr<State>& self, const Observer<T>& observer) {
            if (stopped) {
                detail::Guarded([&] {
                    if (error) {
                        observer.OnError(error);
                    } else {
                        observer.OnCompleted();
                    }
                });
                return Disposable();
            }
            const uint64_t id = ++nextId;
            slots.push_back({id, observer, true});
            std::weak_ptr<State> weak = self;
            return Disposable::Create([weak, id] {
                if (auto s = weak.lock()) s->Remove(id);
            });
        }
        void Remove(uint64_t id) {
            for (auto& slot : slots) {
                if (slot.id == id) slot.alive = false;
            }
            if (delivering == 0) Compact();
        }
        void ClearAll() {
            for (auto& slot : slots) slot.alive = false;
            if (delivering == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return !s.alive; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine::rx
