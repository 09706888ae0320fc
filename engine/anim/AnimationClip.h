#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

namespace engine::anim {

// A timed stretch of animation. Headless there are no curves here yet: only its length and
// its events (kept sorted by time once the controller is loaded).
struct AnimationClip {
    std::string name;
    float length = 1.f;
    std::vector<AnimationEvent> events;

    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("length", length);
        v.Field("events", events);
    }
};

}  // namespace engine::anim
