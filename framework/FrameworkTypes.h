#pragma once

namespace Orvik {

// Registers every framework component and asset type with the component registry.
void RegisterFrameworkTypes();
// The framework's start-up hooks on the project context; call before the first scene loads.
void RunFrameworkStartupHooks();

}  // namespace Orvik
