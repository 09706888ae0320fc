#pragma once

#include "engine/data/FieldVisitor.h"

#include <string>

namespace engine::anim {

// A point of a clip (seconds from its start) where the animator calls the named handler on
// the components of its object.
struct AnimationEvent {
    float time = 0.f;
    std::string handler;
    std::string argument;

    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("handler", handler);
        v.Field("argument", argument);
    }
};

}  // namespace engine::anim
