/*
 * Binds what the country lookup needs: the config asset, one GeoData and the waiter that runs the
 * lookup. An asset that cannot be had is logged and leaves the config unbound.
 */
#include "framework/geo/IpApiInstaller.h"

#include "framework/commands/IWaiter.h"
#include "framework/geo/GeoData.h"
#include "framework/geo/IpApiWaiter.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"

namespace Orvik::Modules::Core::IpApi {

void IpApiInstaller::Fields(engine::FieldVisitor& visitor) { visitor.Field("m_ipApiConfig", m_ipApiConfig); }

void IpApiInstaller::InstallBindings(engine::Container& container) {
    if (IpApiConfig* config = m_ipApiConfig.Get()) {
        container.BindInstance(config);
        container.QueueForInject(*config);
    } else {
        engine::Log::Error("IpApiInstaller: no IpApiConfig asset ('{}'); the country lookup is off",
                           m_ipApiConfig.Path());
    }
    // Bound with or without a config, since the waiter has its own branch for a missing one and
    // still completes.
    container.Bind<::Modules::Core::IpApi::Data::GeoData>().AsSingle();
    container.Bind<Orvik::Core::Platform::Interfaces::IWaiter, IpApiWaiter>().AsSingle();
}

}  // namespace Orvik::Modules::Core::IpApi
