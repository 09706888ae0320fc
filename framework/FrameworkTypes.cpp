#include "framework/FrameworkTypes.h"

#include "framework/startup/FrameworkStartupTypes.h"

namespace Orvik {

void RegisterFrameworkTypes() { Core::Loading::RegisterFrameworkStartupTypes(); }

void RunFrameworkStartupHooks() { Core::Loading::RunFrameworkStartupHooks(); }

}  // namespace Orvik
