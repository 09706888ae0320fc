#pragma once

#include "engine/motion/Tween.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Orvik::Core::Ui::Scripts::Extensions {

class CanvasGroupTween {
public:
    // A tween of the group's alpha from its current value to endValue; it stops quietly when
    // the group goes.
    static engine::Tween DoAlpha(engine::ui::CanvasGroup& canvasGroup, float endValue, float duration);
};

}  // namespace Orvik::Core::Ui::Scripts::Extensions
