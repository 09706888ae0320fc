/*
 * Lists the kinds an animator parameter can have, Float first.
 */
#pragma once

namespace engine::anim {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

}  // namespace engine::anim
