/*
 * Runs one country lookup as a loading step. Inject fetches the config and GeoData, either of
 * which may be null, and must come before Execute. Execute then ends at once without network or
 * address, or starts a request whose callback copies the result into GeoData. Each of these paths
 * reports success, so loading goes on.
 */
#include "framework/geo/IpApiWaiter.h"

#include "framework/geo/GeoRequest.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"

namespace Orvik::Modules::Core::IpApi {

using ::Modules::Core::IpApi::Data::GeoData;

void IpApiWaiter::Inject(engine::Container& container) {
    AbstractWaiter::Inject(container);
    m_container = &container;
    m_config = container.TryResolve<IpApiConfig>();
    m_geoData = container.TryResolve<GeoData>();
}

void IpApiWaiter::Execute() {
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Log::Info("IpApiWaiter: no network; the country stays {}", m_geoData ? m_geoData->Country : "none");
        Complete(true);
        return;
    }
    if (!m_config || m_config->GeoApiURL().empty()) {
        engine::Log::Info("IpApiWaiter: the country lookup is not configured (no address); the country stays none");
        Complete(true);
        return;
    }
    if (!m_geoData) engine::Log::Error("IpApiWaiter: no GeoData is bound; the country found is not kept");
    auto request = std::make_shared<GeoRequest<GeoData>>(m_config->RequestTimeoutSeconds(), m_config->RequestTryCount(),
                                                         m_config->GeoApiURL(), m_config->MaxReplyBytes(),
                                                         "the country lookup");
    // The callback holds a plain `this` and may run after the waiter is gone, so the token is
    // tested before any member is touched.
    std::weak_ptr<bool> alive = AliveToken();
    request->Request([this, alive](const std::optional<GeoData>& data) {
        if (alive.expired()) return;
        // Empty data leaves GeoData as it was.
        if (data && m_geoData) {
            m_geoData->IsInited = data->IsInited;
            m_geoData->Country = data->Country;
        }
        Complete(true);
    });
}

}  // namespace Orvik::Modules::Core::IpApi
