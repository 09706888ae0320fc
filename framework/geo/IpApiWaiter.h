#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "framework/geo/GeoData.h"
#include "framework/geo/IpApiConfig.h"

#include <memory>

namespace engine {
class Container;
}

namespace Orvik::Modules::Core::IpApi {

// The first loading step: looks up the player's country and stores it in GeoData. Never
// fails: without network, without an address or when every try fails, the country stays "none".
class IpApiWaiter : public Orvik::Core::Platform::Waiters::AbstractWaiter {
public:
    static constexpr int kOrder = -100;

    IpApiWaiter() = default;
    IpApiWaiter(std::shared_ptr<IpApiConfig> config, std::shared_ptr<::Modules::Core::IpApi::Data::GeoData> geoData)
        : m_config(std::move(config)), m_geoData(std::move(geoData)) {}

    int Order() const override { return kOrder; }
    void Inject(engine::Container& container) override;

protected:
    void Execute() override;

private:
    engine::Container* m_container = nullptr;
    std::shared_ptr<IpApiConfig> m_config;
    std::shared_ptr<::Modules::Core::IpApi::Data::GeoData> m_geoData;
};

}  // namespace Orvik::Modules::Core::IpApi
