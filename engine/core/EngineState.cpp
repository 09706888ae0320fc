#include "engine/core/EngineState.h"

namespace engine {

EngineState::EngineState() {
    // Setup done before any engine ran (the build list and scene builder, the execution orders
    // from the project settings) is where every engine starts from.
    if (!current_ && detached_) {
        scenes.build = detached_->scenes.build;
        scenes.builder = detached_->scenes.builder;
        lifecycle.executionOrders = detached_->lifecycle.executionOrders;
    }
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
    if (!detached_) {
        detached_ = new EngineState();
        current_ = nullptr;
    }
    return *detached_;
}

}  // namespace engine
