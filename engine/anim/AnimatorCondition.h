/*
 * Holds one test of a transition: a parameter, how to compare it and, for numbers, against what.
 */
#pragma once

#include "engine/anim/AnimatorConditionMode.h"
#include "engine/data/FieldVisitor.h"

#include <string>

namespace engine::anim {

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;

    // Resolved when the controller loads: index into its parameters.
    int parameterIndex = -1;

    void Fields(FieldVisitor& v) {
        v.Field("parameter", parameter);
        // The names follow the order of the AnimatorConditionMode enumerators.
        v.Field("mode", mode, {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"});
        v.Field("threshold", threshold);
    }
};

}  // namespace engine::anim
