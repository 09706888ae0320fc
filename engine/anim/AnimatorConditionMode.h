#pragma once

namespace engine::anim {

// If / IfNot test a bool or trigger; Greater / Less a float or int against the threshold;
// Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

}  // namespace engine::anim
