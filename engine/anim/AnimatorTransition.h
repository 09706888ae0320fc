#pragma once

#include "engine/anim/AnimatorCondition.h"
#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

namespace engine::anim {

// A move from one state ("Any" for every state) to another when all conditions hold and, with
// an exit time, once the state's normalised time reaches it. Transitions are instant; the
// duration is kept for the renderer's blending later.
struct AnimatorTransition {
    static constexpr const char* kAnyState = "Any";

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    // For transitions from "Any": whether it may restart the state it leads to.
    bool canTransitionToSelf = true;

    // Resolved when the controller loads: state indices in the layer (-1 from "Any").
    int fromIndex = -1;
    int toIndex = -1;

    void Fields(FieldVisitor& v) {
        v.Field("from", from);
        v.Field("to", to);
        v.Field("conditions", conditions);
        v.Field("hasExitTime", hasExitTime);
        v.Field("exitTime", exitTime);
        v.Field("duration", duration);
        v.Field("canTransitionToSelf", canTransitionToSelf);
    }
};

}  // namespace engine::anim
