/*
 * Answers whether a consent status counts as enabled and gives its name for logs.
 */
#include "framework/analytics/AnalyticsStatusExtension.h"

namespace Orvik::Core::Analytics {

using Platform::Analytics::AnalyticsStatus;

// Tests against Disabled alone, so Awaiting counts as enabled.
bool AnalyticsStatusExtension::IsEnabled(AnalyticsStatus status) { return status != AnalyticsStatus::Disabled; }

std::string AnalyticsStatusExtension::ToString(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Enabled: return "Enabled";
        case AnalyticsStatus::Disabled: return "Disabled";
        case AnalyticsStatus::Awaiting: return "Awaiting";
    }
    // Reached only by a number outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(status));
}

}  // namespace Orvik::Core::Analytics
