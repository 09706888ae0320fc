#include "engine/core/EngineState.h"

#include "engine/anim/AnimatorControllerCache.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/data/ResourcesCache.h"
#include "engine/di/ProjectContextState.h"

namespace engine {

EngineState::EngineState()
    : serial(nextSerial_++),
      resources(std::make_unique<ResourcesCache>()),
      controllers(std::make_unique<anim::AnimatorControllerCache>()),
      audioClips(std::make_unique<audio::AudioClipCache>()),
      project(std::make_unique<ProjectContextState>()) {
    // Setup done before any engine ran (the build list and scene builder, the execution orders
    // from the project settings) is where every engine starts from. Pre-install hooks are handed
    // over to the engine that starts, so each runs for one project context only.
    if (!current_ && detached_) {
        scenes.build = detached_->scenes.build;
        scenes.builder = detached_->scenes.builder;
        lifecycle.executionOrders = detached_->lifecycle.executionOrders;
        project->hooks = std::move(detached_->project->hooks);
        detached_->project->hooks.clear();
    }
    current_ = this;  // the parts built below register with this state
    tweens.reset(new TweenManager());
    reactive.reset(new rx::ReactiveScheduler());
}

EngineState::~EngineState() {
    reactive.reset();
    tweens.reset();
    project.reset();
    audioClips.reset();
    controllers.reset();
    resources.reset();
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
