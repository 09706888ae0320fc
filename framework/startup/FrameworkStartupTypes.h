#pragma once

namespace Orvik::Core::Loading {

// Registers the start-up components and assets with the component registry, and the
// framework's start-up hooks with the project context. Call once before the first scene loads.
void RegisterFrameworkStartupTypes();
void RunFrameworkStartupHooks();

}  // namespace Orvik::Core::Loading
