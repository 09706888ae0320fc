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
};

}  // namespace Vantreo::CrossPromo::Interface
