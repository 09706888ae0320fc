/*
 * Registers the animation types; taking AnimatorController::kTypeName keeps the registry's name
 * equal to the one AnimatorController::Load checks.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/ComponentRegistry.h"

namespace engine::anim {

void RegisterAnimTypes() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::RegisterAsset<AnimatorController>(AnimatorController::kTypeName);
}

}  // namespace engine::anim
