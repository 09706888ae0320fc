#pragma once

#include "engine/core/Subscription.h"

#include <functional>

namespace engine {

// The points of a frame where engine systems outside the object model run. The frame is:
//   FrameStart   main-thread queue, then systems (HTTP polling, SDK stand-ins)
//   Input        input backends
//   FixedStep    once per fixed step, after the components' FixedUpdate (fixed tweens, physics)
//   Update       after the components' Update and the routines (tweens, reactive timers)
//   LateUpdate   after the components' LateUpdate
//   Render       the renderer backend (null when headless)
//   EndOfFrame   after end-of-frame routines, before pending destroys
enum class FramePhase { FrameStart = 0, Input, FixedStep, Update, LateUpdate, Render, EndOfFrame, Count };

// Every engine system of the frame in one list: within a phase, systems run in this order, and
// systems of one kind in the order they were registered.
//   FrameStart   Default (sdk stand-ins), ReactiveFrameStart (timers made last frame start), HttpPoll
//   FixedStep    Default (fixed tickables), Tweens (fixed tweens)
//   Update       Default (tickables, waiters), Tweens, ReactiveTimers
//   LateUpdate   Default (late tickables)
enum class LoopSystem {
    Default,             // the containers' tickables, waiters, sdk stand-ins
    ReactiveFrameStart,  // timers made during the last frame start counting
    HttpPoll,            // finished HTTP requests call back
    Tweens,              // after the routines of the same phase
    ReactiveTimers,      // after the tweens
};

class PlayerLoop {
public:
    // Adds a system to a phase at its place in the list above. The returned subscription
    // removes it.
    [[nodiscard]] static Subscription Register(FramePhase phase, LoopSystem system, std::function<void()> run);
    static void Run(FramePhase phase);
};

}  // namespace engine
