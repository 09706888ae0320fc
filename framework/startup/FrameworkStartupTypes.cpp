/*
 * Connects the start-up code to the engine in two separate steps: one gives the component registry
 * the types it can create by name, the other lets the installers add their hooks to the project
 * context. Neither step loads a scene or binds a service itself.
 */
#include "framework/startup/FrameworkStartupTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "framework/startup/CoreAddressablesInstaller.h"
#include "framework/startup/CoreLoader.h"
#include "framework/startup/CoreLoaderConfigs.h"
#include "framework/startup/CoreLoadingInstaller.h"
#include "framework/startup/LoadingLogoConfig.h"
#include "framework/startup/LoadingScreenController.h"
#include "framework/startup/SplashScreenController.h"

namespace Orvik::Core::Loading {

void RegisterFrameworkStartupTypes() {
    using namespace Orvik::Modules::Core::Loading;
    // The registered names are plain strings, independent of the C++ class names, so renaming a
    // class leaves its registered name unchanged until the string is edited too.
    engine::ComponentRegistry::Register<CoreLoader>("CoreLoader");
    engine::ComponentRegistry::Register<LoadingScreenController>("LoadingScreenController");
    engine::ComponentRegistry::Register<SplashScreenController>("SplashScreenController");
    engine::ComponentRegistry::RegisterAsset<CoreLoaderConfigs>("CoreLoaderConfigs");
    engine::ComponentRegistry::RegisterAsset<LoadingLogoConfig>("LoadingLogoConfig");
}

void RunFrameworkStartupHooks() {
    // The two hooks bind disjoint services, so their order does not matter.
    Installers::CoreLoadingInstaller::ProjectContextRegistration();
    Orvik::Core::Installers::CoreAddressablesInstaller::ProjectContextRegistration();
}

}  // namespace Orvik::Core::Loading
