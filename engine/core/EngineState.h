#pragma once

#include "engine/core/LifecycleState.h"
#include "engine/core/PlayerLoopState.h"
#include "engine/core/RoutineState.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/Time.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/reactive/ReactiveScheduler.h"
#include "engine/platform/HttpClientState.h"

#include <cstdint>
#include <memory>

namespace engine {

struct ResourcesCache;
struct ProjectContextState;
namespace anim { struct AnimatorControllerCache; }
namespace audio { struct AudioClipCache; }

// Everything one engine keeps: built in the order of the members below, destroyed in the
// reverse order, so each part can rely on the ones above it. The static facades (Time,
// PlayerLoop, Lifecycle, RoutineRunner, SceneManager, TweenManager, ReactiveScheduler,
// HttpClient, Resources, ProjectContext) work on the current engine's state; two engines one after the other share nothing.
class EngineState {
public:
    EngineState();
    ~EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    // The running engine's state; with no engine running, a state of its own (tools and tests
    // that drive one part alone, and the setup a program does before it starts its engine).
    static EngineState& Current();

    // Tells one engine from another, also from one made later where it stood; state that a
    // part keeps for the run of one engine is known by it.
    const uint64_t serial;

    Time::State time;
    PlayerLoopState playerLoop;
    LifecycleState lifecycle;
    RoutineState routines;
    SceneManagerState scenes;
    HttpClientState http;
    // Loaded assets outlive the project context, whose services may read them as they dispose.
    std::unique_ptr<ResourcesCache> resources;
    std::unique_ptr<anim::AnimatorControllerCache> controllers;
    std::unique_ptr<audio::AudioClipCache> audioClips;
    std::unique_ptr<ProjectContextState> project;
    // These register their systems in the player loop above as they are built.
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<rx::ReactiveScheduler> reactive;

private:
    static inline EngineState* current_ = nullptr;
    static inline uint64_t nextSerial_ = 1;
    static inline EngineState* detached_ = nullptr;  // used while no engine runs; never freed
};

}  // namespace engine
