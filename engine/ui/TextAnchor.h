/*
 * Lists nine anchors row by row, in Text::Fields' name order.
 */
#pragma once

namespace engine::ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

}  // namespace engine::ui
