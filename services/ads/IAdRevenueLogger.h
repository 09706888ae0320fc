#pragma once

#include "framework/analytics/AnalyticsParameters.h"

#include <string>

namespace Orvik::Core::Platform::Interfaces {

// Receives every paid ad impression from the mediation adapter.
class IAdRevenueLogger {
public:
    virtual ~IAdRevenueLogger() = default;
    virtual void LogAdRevenue(const std::string& monetizationNetworkName, double revenue, const std::string& currency,
                              const Analytics::AnalyticsParameters& additionalParams) = 0;
};

}  // namespace Orvik::Core::Platform::Interfaces
