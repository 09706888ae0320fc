#include "engine/core/EngineState.h"

namespace engine {

EngineState::EngineState() {
    current_ = this;  // the parts built below register with this state
    tweens.reset(new TweenManager());
    reactive.reset(new rx::ReactiveScheduler());
}

EngineState::~EngineState() {
    reactive.reset();
    tweens.reset();
    http.DropAll();
    if (current_ == this) current_ = nullptr;
}

EngineState& EngineState::Current() {
    if (current_) return *current_;
    // Built once and kept; building it makes it current for a moment, so step back after.
    static EngineState* detached = [] {
        auto* state = new EngineState();
        current_ = nullptr;
        return state;
    }();
    return *detached;
}

}  // namespace engine
