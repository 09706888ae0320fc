#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "engine/motion/reactive/Observable.h"
#include "engine/motion/reactive/Subject.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace engine::rx {

// A value that tells its subscribers about changes: a subscriber gets the current value at
// once, then each change. Setting an equal value is not a change unless forced. When a
// subscriber sets the value while a change is delivered, the rest of the subscribers get the
// newer value only, never the stale one after it.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : state_(std::make_shared<State>()) {}
    explicit ReactiveProperty(T initial) : state_(std::make_shared<State>()) { state_->value = std::move(initial); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() { Dispose(); }

    const T& Value() const { return state_->value; }
    void SetValue(T value) {
        if (state_->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        auto keep = state_;
        if (keep->disposed) return;
        keep->value = std::move(value);
        keep->changes.OnNext(Change{++keep->version, keep->value});
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    Observable<T> AsObservable() const {
        auto state = state_;
        return Observable<T>([state](const Observer<T>& observer) {
            if (state->disposed) {
                detail::Guarded([&] { observer.OnCompleted(); });
                return Disposable();
            }
            const T current = state->value;
            detail::Guarded([&] { observer.OnNext(current); });
            std::weak_ptr<State> weak = state;
            return state->changes.AsObservable().Subscribe(Observer<Change>{
                [weak, observer](const Change& change) {
                    auto s = weak.lock();
                    if (s && change.version == s->version) observer.OnNext(change.value);
                },
                observer.onError, observer.onCompleted});
        });
    }
    template <class... A>
    Disposable Subscribe(A&&... args) const {
        return AsObservable().Subscribe(std::forward<A>(args)...);
    }
    bool HasObservers() const { return state_->changes.HasObservers(); }

    // Completes the subscribers; later changes are ignored.
    void Dispose() {
        if (state_->disposed) return;
        state_->disposed = true;
        state_->changes.OnCompleted();
    }

private:
    struct Change {
        uint64_t version;
        T value;
    };
    struct State {
        T value{};
        uint64_t version = 0;
        Subject<Change> changes;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine::rx
