/*
 * An IAnalytics for runs that need the interface but no sink, so callers can report events without
 * testing for a missing service.
 */
#pragma once

#include "framework/analytics/IAnalytics.h"

namespace Modules::Core::Scripts {

// The no-op analytics bound by default: accepts every call and drops it.
class OrvikAnalitycsDummy : public Orvik::Core::Platform::Interfaces::IAnalytics {
public:
    // Returns a reference to the member, valid as long as this object lives.
    const std::vector<ParametersFillerFn>& ParametersFiller() const override { return parametersFiller_; }
    // The defaults repeat those of the interface, so a call gives the same arguments through
    // either type.
    void CustomEvent(const std::string& name, const Parameters& parameters,
                     Orvik::Core::Platform::Analytics::AnalyticsType analyticsType =
                         Orvik::Core::Platform::Analytics::AnalyticsType::Default,
                     bool trackDefaultParams = true) override;
    void CustomEvent(const Orvik::Core::Platform::Analytics::AnalyticsEvent& analyticsEvent,
                     Orvik::Core::Platform::Analytics::AnalyticsType analyticsType =
                         Orvik::Core::Platform::Analytics::AnalyticsType::Default,
                     bool trackDefaultParams = true) override;
    void OnShareAnalyticsDataValueSet(Orvik::Core::Platform::Analytics::AnalyticsStatus status) override;

    // A fixed text that starts the consent log line; it has to be edited by hand if the class is
    // renamed or moved.
    std::string ToString() const { return "Modules::Core::Scripts::OrvikAnalitycsDummy"; }

private:
    // Nothing here adds to it, so it stays empty; it exists because ParametersFiller has to return
    // a reference.
    std::vector<ParametersFillerFn> parametersFiller_;
};

}  // namespace Modules::Core::Scripts
