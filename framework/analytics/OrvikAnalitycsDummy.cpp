/*
 * Drops both forms of event and only logs a consent change.
 */
#include "framework/analytics/OrvikAnalitycsDummy.h"

#include "framework/analytics/AnalyticsStatusExtension.h"

#include "engine/core/Log.h"

namespace Modules::Core::Scripts {

using namespace Orvik::Core::Platform::Analytics;

// Nothing is stored or forwarded, and no filler runs.
void OrvikAnalitycsDummy::CustomEvent(const std::string&, const Parameters&, AnalyticsType, bool) {}

void OrvikAnalitycsDummy::CustomEvent(const AnalyticsEvent&, AnalyticsType, bool) {}

// The status is logged but not kept, so it changes nothing for later events. Awaiting is logged
// with IsEnabled=True, since only Disabled counts as off.
void OrvikAnalitycsDummy::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    using Orvik::Core::Analytics::AnalyticsStatusExtension;
    engine::Log::Info("{}. OnShareAnalyticsDataValueSet: {} (IsEnabled={})", ToString(),
                      AnalyticsStatusExtension::ToString(status),
                      AnalyticsStatusExtension::IsEnabled(status) ? "True" : "False");
}

}  // namespace Modules::Core::Scripts
