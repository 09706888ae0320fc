#pragma once

namespace engine {

// Registers the bodies, colliders and joints with the component registry.
void RegisterPhysicsTypes();

}  // namespace engine
