#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine::ui {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One pointer's state as handlers see it. Positions are in screen pixels, origin bottom left.
struct PointerEventData {
    // Which finger: 0 for the mouse and the first touch, then 1, 2, ... for further touches.
    int pointerId = 0;
    glm::vec2 position{0.f};
    // Movement since the previous pointer event.
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    PointerButton button = PointerButton::Left;
    // The topmost graphic's object under the pointer at this event (may be empty).
    Ref<GameObject> hit;
    // The object that took the press (its pointer-down or click handler), if any.
    Ref<GameObject> pointerPress;
    // The object that takes the drag events, if any.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // False once a drag moved the pointer away from the pressed object.
    bool eligibleForClick = false;
};

}  // namespace engine::ui
