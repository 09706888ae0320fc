/*
 * Registers SceneContext under a string name and sets its execution order under that same string.
 */
#include "engine/di/RegisterDiTypes.h"

#include "engine/core/Lifecycle.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/di/SceneContext.h"

namespace engine {

void RegisterDiTypes() {
    ComponentRegistry::Register<SceneContext>("SceneContext");
    ExecutionOrder::Set("SceneContext", -10000);
}

}  // namespace engine
