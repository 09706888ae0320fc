#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvik::Core::Assets {

enum class AssetStatus { None, Succeeded, Failed };

// The loading service's handle of one load: its status, the asset and an error text.
template <class T>
class AssetHandle {
public:
    struct State {
        AssetStatus status = AssetStatus::None;
        T* result = nullptr;
        std::string error;
        std::vector<std::function<void(const State&)>> callbacks;
    };

    AssetHandle() : state_(std::make_shared<State>()) {}

    AssetStatus Status() const { return state_->status; }
    bool IsDone() const { return state_->status != AssetStatus::None; }
    T* Result() const { return state_->result; }
    const std::string& Error() const { return state_->error; }
    // Runs at once for a handle that is already done.
    void OnCompleted(std::function<void(const State&)> callback) const {
        if (IsDone()) callback(*state_);
        else state_->callbacks.push_back(std::move(callback));
    }

    void Finish(T* result, std::string error = {}) const {
        state_->result = result;
        state_->status = result ? AssetStatus::Succeeded : AssetStatus::Failed;
        state_->error = std::move(error);
        auto callbacks = std::move(state_->callbacks);
        for (auto& cb : callbacks) cb(*state_);
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace Orvik::Core::Assets
