#pragma once

#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace Orvik::Core::Utils {

class TransformTools {
public:
    // From the last child to the first: deactivates the child and destroys it at the end of the frame.
    static void RemoveAllChildren(engine::Transform& transform);

    // The uniform scale that fits an object box inside a border box: the smallest of the
    // per-axis ratios |border| / |object|. Axes where the object has no size do not limit the
    // scale; when none limits it the answer is 1 (with an error).
    static float Calculate3DObjectScale(const glm::vec3& objectBoxSize, const glm::vec3& borderBoxSize);
};

}  // namespace Orvik::Core::Utils
