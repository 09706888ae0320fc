#pragma once

#include "engine/data/Asset.h"

#include <optional>
#include <string>

namespace Orvik::Modules::Core::IpApi {

// Settings of the country lookup (content/Resources/IpApiConfig.asset). An empty address
// switches the lookup off.
class IpApiConfig : public engine::Asset {
public:
    const std::string& GeoApiURL() const { return geoApi_url; }
    int RequestTimeout() const { return m_requestTimeout; }
    int RequestTryCount() const { return m_requestTryCount; }

    // The time-out of one try in seconds: RequestTimeout, unless a finer value was set.
    double RequestTimeoutSeconds() const;
    void SetRequestTimeoutSeconds(double seconds) { timeoutOverride_ = seconds; }
    void SetGeoApiURL(std::string url) { geoApi_url = std::move(url); }
    void SetRequestTryCount(int count) { m_requestTryCount = count; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    std::string geoApi_url;
    int m_requestTimeout = 3;
    int m_requestTryCount = 3;
    std::optional<double> timeoutOverride_;
};

}  // namespace Orvik::Modules::Core::IpApi
