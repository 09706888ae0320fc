/*
 * Holds one named animator input with its type and a separate default for each kind of value, and
 * hands these to a FieldVisitor by field name.
 */
#pragma once

#include "engine/anim/AnimatorControllerParameterType.h"
#include "engine/data/FieldVisitor.h"

#include <string>

namespace engine::anim {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;

    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        // The names stand in the enumerators' order.
        v.Field("type", type, {"Float", "Int", "Bool", "Trigger"});
        v.Field("defaultFloat", defaultFloat);
        v.Field("defaultInt", defaultInt);
        v.Field("defaultBool", defaultBool);
    }
};

}  // namespace engine::anim
