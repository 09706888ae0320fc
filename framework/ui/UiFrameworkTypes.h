#pragma once

namespace Orvik::Core::UI {

// Registers the panel UI's components and assets with the component registry.
void RegisterUiFrameworkTypes();

}  // namespace Orvik::Core::UI
