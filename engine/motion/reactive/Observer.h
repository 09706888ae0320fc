#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace engine::rx {

namespace detail {
// Runs a subscriber's callback; what it throws is logged and the stream goes on.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Exception in observer: {}", e.what());
    } catch (...) {
        Log::Error("Exception in observer: unknown");
    }
}
}  // namespace detail

// The three callbacks a subscription receives. An error with no handler is logged.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const {
        if (onNext) onNext(value);
    }
    void OnError(std::exception_ptr error) const {
        if (onError) {
            onError(error);
            return;
        }
        try {
            if (error) std::rethrow_exception(error);
            Log::Error("Unhandled error in observable: unknown");
        } catch (const std::exception& e) {
            Log::Error("Unhandled error in observable: {}", e.what());
        } catch (...) {
            Log::Error("Unhandled error in observable: unknown");
        }
    }
    void OnCompleted() const {
        if (onCompleted) onCompleted();
    }
};

}  // namespace engine::rx
