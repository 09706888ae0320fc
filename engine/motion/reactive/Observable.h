/*
 * Builds cold streams: an Observable holds just a subscribe function, and nothing runs until
 * Subscribe calls it with an Observer. Each operator wraps its source in a new function that, when
 * called, subscribes to the source with an observer forwarding to the one downstream. Values
 * therefore flow down through nested callbacks, while the returned Disposable leads back up to the
 * source. Counters and flags are made inside the subscribe function, so subscriptions do not share
 * them.
 */
#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "engine/motion/reactive/Observer.h"
#include "engine/motion/reactive/Unit.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine::rx {

// A stream of values that starts when subscribed. Operators return new observables and keep
// per-subscription state, so one observable can be subscribed many times. A default-made
// observable never emits.
template <class T>
class Observable {
public:
    using SubscribeFunction = std::function<Disposable(const Observer<T>&)>;

    Observable() = default;
    // The function is held as shared and const, so copying an observable into an operator's lambda
    // costs one reference count.
    explicit Observable(SubscribeFunction subscribe)
        : subscribe_(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    Disposable Subscribe(const Observer<T>& observer) const {
        // The empty handle already reads as disposed, which fits a stream that never emits.
        if (!subscribe_) return Disposable();
        return (*subscribe_)(observer);
    }
    Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return Subscribe(Observer<T>{std::move(onNext), {}, {}});
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>{std::move(onNext), {}, std::move(onCompleted)});
    }
    // A second callback is told apart by its signature: one taking an exception_ptr handles
    // errors, one without parameters handles completion.
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                         std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    // Delivers `value` at subscription, then completes.
    static Observable Return(T value) {
        // Both calls run before Subscribe returns, so there is nothing left to dispose. They are
        // guarded separately so that a throwing OnNext does not suppress the completion.
        return Observable([value = std::move(value)](const Observer<T>& observer) {
            detail::Guarded([&] { observer.OnNext(value); });
            detail::Guarded([&] { observer.OnCompleted(); });
            return Disposable();
        });
    }
    static Observable Empty() {
        return Observable([](const Observer<T>& observer) {
            detail::Guarded([&] { observer.OnCompleted(); });
            return Disposable();
        });
    }

    Observable Where(std::function<bool(const T&)> predicate) const {
        // Captures a copy rather than `this`, since operators are often chained on temporaries
        // that are gone by the time someone subscribes.
        auto source = *this;
        return Observable([source, predicate = std::move(predicate)](const Observer<T>& observer) {
            return source.Subscribe(Observer<T>{[observer, predicate](const T& v) {
                                                    if (predicate(v)) observer.OnNext(v);
                                                },
                                                observer.onError, observer.onCompleted});
        });
    }

    // U is the decayed result, so a selector returning a reference still gives a stream of plain
    // values. The mutable lambdas allow selectors with a non-const call operator, and each
    // subscription copies the selector.
    template <class F, class U = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<U> Select(F selector) const {
        auto source = *this;
        return Observable<U>([source, selector = std::move(selector)](const Observer<U>& observer) mutable {
            return source.Subscribe(Observer<T>{[observer, selector](const T& v) mutable { observer.OnNext(selector(v)); },
                                                observer.onError, observer.onCompleted});
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // The first `count` values, then completes and lets go of the source.
    Observable Take(int count) const { return Limit(count, false); }
    // The first value, then completes; a source that completes empty gives an error.
    Observable First() const { return Limit(1, true); }
    // Filters before limiting, so a source that has values but no match also ends in the error.
    Observable First(std::function<bool(const T&)> predicate) const { return Where(std::move(predicate)).First(); }

    Observable Skip(int count) const {
        auto source = *this;
        return Observable([source, count](const Observer<T>& observer) {
            // Shared because copying a std::function copies its captures; a plain int would be
            // counted separately in each copy. With count 2, the first two values raise it to 2
            // and the third passes. A count of 0 or less skips nothing.
            auto skipped = std::make_shared<int>(0);
            return source.Subscribe(Observer<T>{[observer, skipped, count](const T& v) {
                                                    if (*skipped < count) {
                                                        ++*skipped;
                                                        return;
                                                    }
                                                    observer.OnNext(v);
                                                },
                                                observer.onError, observer.onCompleted});
        });
    }

private:
    // One per subscription, shared by the three inner callbacks and the returned Disposable.
    struct LimitState {
        int remaining = 0;
        // Once set, nothing more from the source is passed on.
        bool done = false;
        // Empty until the source's Subscribe has returned.
        Disposable upstream;
    };

    Observable Limit(int count, bool errorIfEmpty) const {
        auto source = *this;
        return Observable([source, count, errorIfEmpty](const Observer<T>& observer) {
            // Completes without ever subscribing to the source, so a source with side effects is
            // not started.
            if (count <= 0) {
                observer.OnCompleted();
                return Disposable();
            }
            auto state = std::make_shared<LimitState>();
            state->remaining = count;
            Observer<T> inner;
            inner.onNext = [state, observer](const T& v) {
                if (state->done) return;
                // For Take(2), remaining goes 2 to 1 on the first value and 1 to 0 on the second,
                // which is the last.
                const bool last = --state->remaining == 0;
                // Set before delivering, so a value the source emits from within this OnNext is
                // dropped instead of exceeding the limit.
                if (last) state->done = true;
                observer.OnNext(v);
                if (last) {
                    observer.OnCompleted();
                    state->upstream.Dispose();
                }
            };
            inner.onError = [state, observer](std::exception_ptr e) {
                if (state->done) return;
                state->done = true;
                observer.OnError(e);
            };
            inner.onCompleted = [state, observer, errorIfEmpty] {
                // The last allowed value has already set done, so going on from here means the
                // source ended early. For First, whose limit is 1, that means no value came at
                // all.
                if (state->done) return;
                state->done = true;
                if (errorIfEmpty) {
                    observer.OnError(std::make_exception_ptr(std::runtime_error("sequence contains no elements")));
                } else {
                    observer.OnCompleted();
                }
            };
            state->upstream = source.Subscribe(inner);
            // In that case the Dispose in onNext met a handle that was still empty, so the real
            // one is ended here.
            if (state->done) state->upstream.Dispose();  // a source that delivered while subscribing
            return Disposable::Create([state] {
                // Set first, so that anything emitted while the source is being disposed is not
                // delivered. Disposing sends no completion.
                state->done = true;
                state->upstream.Dispose();
            });
        });
    }

    std::shared_ptr<const SubscribeFunction> subscribe_;
};

}  // namespace engine::rx
