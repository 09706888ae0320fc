#pragma once

namespace Orvik {

// Registers the component and asset types of the framework's commands, utilities, analytics,
// country lookup and remote settings with the component registry.
void RegisterFrameworkCoreTypes();

}  // namespace Orvik
