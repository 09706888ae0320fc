#pragma once

#include "engine/data/FieldVisitor.h"

#include <string>

namespace engine::anim {

// A state of a layer: the clip it plays (by clip name), how fast, and whether it loops. A
// state that does not loop holds its clip's last frame until a transition leaves.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1.f;
    bool loop = false;

    // Resolved when the controller loads: index into the controller's clips, -1 for none.
    int clipIndex = -1;

    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("clip", clip);
        v.Field("speed", speed);
        v.Field("loop", loop);
    }
};

}  // namespace engine::anim
