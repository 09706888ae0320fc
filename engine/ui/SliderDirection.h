/*
 * Lists the directions in the same order as the names in Slider::Fields.
 */
#pragma once

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

}  // namespace engine::ui
