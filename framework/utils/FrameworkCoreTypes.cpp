/*
 * Binds text names to types in the engine's component registry, components through Register and
 * the config asset through RegisterAsset. Each name is a literal of its own, so renaming a class
 * does not change the name it is registered under.
 */
#include "framework/utils/FrameworkCoreTypes.h"

#include "framework/geo/IpApiConfig.h"
#include "framework/geo/IpApiInstaller.h"
#include "framework/utils/DeviceChange.h"
#include "framework/utils/GiftAnimatorEventListener.h"
#include "framework/utils/KeepAlive.h"

#include "engine/data/ComponentRegistry.h"

namespace Orvik {

void RegisterFrameworkCoreTypes() {
    engine::ComponentRegistry::Register<Modules::Core::IpApi::IpApiInstaller>("IpApiInstaller");
    engine::ComponentRegistry::RegisterAsset<Modules::Core::IpApi::IpApiConfig>("IpApiConfig");
    engine::ComponentRegistry::Register<Core::Utils::KeepAlive>("KeepAlive");
    engine::ComponentRegistry::Register<Core::Utils::DeviceChange>("DeviceChange");
    engine::ComponentRegistry::Register<Modules::Gift::GiftAnimatorEventListener>("GiftAnimatorEventListener");
}

}  // namespace Orvik
