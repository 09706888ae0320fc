/*
 * Empties a transform of its children and works out the uniform scale that fits one box inside
 * another. The two functions are static and share no state.
 */
#include "framework/utils/TransformTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

#include <cmath>
#include <limits>
#include <vector>

namespace Orvik::Core::Utils {

void TransformTools::RemoveAllChildren(engine::Transform& transform) {
    // The loop walks a local copy of the list, so a change to the transform's own children cannot
    // invalidate the iterators.
    std::vector<engine::Transform*> children = transform.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& child = (*it)->GetGameObject();
        child.SetActive(false);
        engine::Lifecycle::Destroy(child);
    }
}

float TransformTools::Calculate3DObjectScale(const glm::vec3& objectBoxSize, const glm::vec3& borderBoxSize) {
    float scale = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float object = std::fabs(objectBoxSize[axis]);
        // A flat, NaN or infinite axis is skipped, which also avoids a division by zero. Object
        // (2, 4, 0) in border (4, 4, 4) gives ratios 2 and 1, and the answer is 1.
        if (object <= 0.f || !std::isfinite(object)) continue;
        scale = std::min(scale, std::fabs(borderBoxSize[axis]) / object);
    }
    if (!std::isfinite(scale)) {
        engine::Log::Error("TransformTools.Calculate3DObjectScale: the object box has no size; scale 1 is used");
        return 1.f;
    }
    return scale;
}

}  // namespace Orvik::Core::Utils
