#pragma once

#include "framework/analytics/AnalyticsStatus.h"

#include <string>

namespace Orvik::Core::Analytics {

class AnalyticsStatusExtension {
public:
    // True for Enabled and Awaiting, false for Disabled.
    static bool IsEnabled(Platform::Analytics::AnalyticsStatus status);
    // "Enabled", "Disabled" or "Awaiting".
    static std::string ToString(Platform::Analytics::AnalyticsStatus status);
};

}  // namespace Orvik::Core::Analytics
