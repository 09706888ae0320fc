#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine::rx {

// Handle that ends something (a subscription, a timer) when disposed. Copies share the same
// state, so copying and moving are cheap and any copy can dispose. Disposing twice, or from
// inside the callback it ends, is safe. Dropping the handle does not dispose: keep it, or put
// it in a CompositeDisposable.
class Disposable {
public:
    Disposable() = default;
    static Disposable Create(std::function<void()> onDispose) {
        Disposable d;
        d.state_ = std::make_shared<State>();
        d.state_->action = std::move(onDispose);
        return d;
    }

    void Dispose() const {
        if (!state_ || state_->disposed) return;
        state_->disposed = true;
        // The action is released as it runs, which breaks any cycle through its captures.
        if (auto action = std::exchange(state_->action, nullptr)) action();
    }
    // An empty handle reads as disposed.
    bool IsDisposed() const { return !state_ || state_->disposed; }

private:
    struct State {
        std::function<void()> action;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine::rx
