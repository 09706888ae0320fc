/*
 * Ties an unsubscribe callback to the lifetime of one owner, running it at most once.
 */
#pragma once

#include <functional>
#include <utility>

namespace engine {

// Move-only handle that ends a subscription when it is destroyed or reset.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    // The exchange empties the source, so its destructor does not end the subscription that has
    // just moved here.
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        // Emptied before the call, so a callback that comes back here finds nothing left to run.
        if (auto fn = std::exchange(unsubscribe_, nullptr)) fn();
    }
    bool IsActive() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

}  // namespace engine
