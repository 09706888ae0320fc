#pragma once

namespace engine {

// Registers the dependency-injection components with the component registry ("SceneContext")
// and gives the scene context its execution order (-10000, before every other Awake). Call it
// at start-up, before the first scene is built.
void RegisterDiTypes();

}  // namespace engine
