#pragma once

#include <cstddef>
#include <string>

namespace Vantreo::CrossPromo::Interface {

class ICrossPromoConfig {
public:
    virtual ~ICrossPromoConfig() = default;
    // The configuration endpoint; empty fetches nothing.
    virtual const std::string& ConfigurationUrl() const = 0;
    virtual const std::string& FeaturePrefix() const = 0;
    // A configuration document longer than this is refused.
    virtual size_t MaxConfigurationBytes() const = 0;
    // The whole time-out of the configuration request, in seconds.
    virtual double ConfigurationTimeoutSeconds() const = 0;
    // A banner video longer than this, or slower than the time-out, is refused.
    virtual size_t MaxVideoBytes() const = 0;
    virtual double VideoTimeoutSeconds() const = 0;
    // The tracking-link request: only its status matters, so little of its page is read.
    virtual size_t MaxTrackingReplyBytes() const = 0;
    virtual double TrackingTimeoutSeconds() const = 0;
};

}  // namespace Vantreo::CrossPromo::Interface
