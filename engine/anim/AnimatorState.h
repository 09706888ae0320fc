#pragma once

#include "engine/anim/BlendTree.h"
#include "engine/data/FieldVisitor.h"

#include <string>

namespace engine::anim {

// A state of a layer: the clip it plays (by clip name) or a blend tree of clips, how fast,
// and whether it loops. A state that does not loop holds its last frame until a transition
// leaves.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1.f;
    bool loop = false;
    // Used instead of `clip` when it has children.
    BlendTree blendTree;

    // Resolved when the controller loads: index into the controller's clips, -1 for none.
    int clipIndex = -1;

    bool IsBlendTree() const { return !blendTree.IsEmpty(); }

    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("clip", clip);
        v.Field("speed", speed);
        v.Field("loop", loop);
        v.Field("blendTree", blendTree);
    }
};

}  // namespace engine::anim
