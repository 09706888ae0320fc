#pragma once

namespace engine::anim {

// Registers the Animator component and the "AnimatorController" asset type with the
// component registry. Safe to call more than once.
void RegisterAnimTypes();

}  // namespace engine::anim
