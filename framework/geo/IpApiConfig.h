#pragma once

#include "engine/data/Asset.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Orvik::Modules::Core::IpApi {

// Settings of the country lookup (content/Resources/IpApiConfig.asset). An empty address
// switches the lookup off.
class IpApiConfig : public engine::Asset {
public:
    // A country record is a few hundred bytes; some services add a page of extras.
    static constexpr size_t kDefaultMaxReplyBytes = 16 * 1024;

    const std::string& GeoApiURL() const { return geoApi_url; }
    int RequestTimeout() const { return m_requestTimeout; }
    int RequestTryCount() const { return m_requestTryCount; }
    // The longest reply read, in bytes; a longer one is a failed try.
    size_t MaxReplyBytes() const { return m_maxReplyBytes > 0 ? static_cast<size_t>(m_maxReplyBytes) : kDefaultMaxReplyBytes; }
    void SetMaxReplyBytes(int bytes) { m_maxReplyBytes = bytes; }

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
    int m_maxReplyBytes = static_cast<int>(kDefaultMaxReplyBytes);
    std::optional<double> timeoutOverride_;
};

}  // namespace Orvik::Modules::Core::IpApi
