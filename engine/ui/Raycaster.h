#pragma once

#include "engine/ui/RaycastResult.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine::ui {

// Finds the graphics under a point of the screen: visible raycast targets whose rect holds
// the point and that no canvas group lets hits through.
class Raycaster {
public:
    // Topmost first.
    static std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPosition);
    // The topmost graphic's object, or null.
    static GameObject* Raycast(const glm::vec2& screenPosition);
};

}  // namespace engine::ui
