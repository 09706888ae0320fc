#pragma once

#include <glm/glm.hpp>

namespace engine::ui {
class RectTransform;
}

namespace Orvik::Core::Ui::Scripts::Extensions {

class RectTransformExt {
public:
    // Sets the pivot and moves the rect so that it stays where it was; nothing for no transform.
    static void SetPivot(engine::ui::RectTransform* rectTransform, glm::vec2 pivot);
    // Sets the anchors to the x and y of the two vectors and keeps the rect where it was.
    static void SetAnchor(engine::ui::RectTransform* rectTransform, glm::vec3 anchorMin, glm::vec3 anchorMax);
};

}  // namespace Orvik::Core::Ui::Scripts::Extensions
