#pragma once

#include "engine/data/FieldVisitor.h"

#include <glm/glm.hpp>

#include <string>

namespace engine::anim {

// One motion of a blend tree: a clip and where it sits (a threshold in 1D, a position in 2D).
struct BlendTreeChild {
    std::string clip;
    float threshold = 0.f;
    glm::vec2 position{0.f};
    // How fast the clip plays within the tree.
    float timeScale = 1.f;

    // Resolved when the controller loads: index into the controller's clips, -1 for none.
    int clipIndex = -1;

    void Fields(FieldVisitor& v) {
        v.Field("clip", clip);
        v.Field("threshold", threshold);
        v.Field("position", position);
        v.Field("timeScale", timeScale);
    }
};

}  // namespace engine::anim
