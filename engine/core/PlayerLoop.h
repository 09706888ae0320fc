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

class PlayerLoop {
public:
    // Lower order runs first within a phase. The returned subscription removes the system.
    [[nodiscard]] static Subscription Register(FramePhase phase, int order, std::function<void()> system);
    static void Run(FramePhase phase);
};

}  // namespace engine
