/*
 * Forwards type registration to the core, start-up and UI modules in that order, and passes the
 * start-up hook call to the start-up module.
 */
#include "framework/FrameworkTypes.h"

#include "framework/startup/FrameworkStartupTypes.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/utils/FrameworkCoreTypes.h"

namespace Orvik {

void RegisterFrameworkTypes() {
    RegisterFrameworkCoreTypes();
    Core::Loading::RegisterFrameworkStartupTypes();
    Core::UI::RegisterUiFrameworkTypes();
}

void RunFrameworkStartupHooks() { Core::Loading::RunFrameworkStartupHooks(); }

}  // namespace Orvik
