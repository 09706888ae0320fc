#pragma once

namespace engine::anim {

// Normal: each Update by scaled time. AnimatePhysics: each fixed step. UnscaledTime: each
// Update by unscaled time (runs while the game is paused by time scale).
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

}  // namespace engine::anim
