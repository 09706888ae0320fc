/*
 * Defines how game code reports events and how consent reaches the analytics. An event comes
 * either as a name with parameters or as a ready AnalyticsEvent, with flags that choose the sinks.
 * A filler takes a parameter set by const reference and returns a new one, so it cannot change its
 * input.
 */
#pragma once

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsParameters.h"
#include "framework/analytics/AnalyticsStatus.h"
#include "framework/analytics/AnalyticsType.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvik::Core::Platform::Interfaces {

// The one entry for analytics events.
class IAnalytics {
public:
    using Parameters = Analytics::AnalyticsParameters;
    using ParametersFillerFn = std::function<Parameters(const Parameters&)>;

    virtual ~IAnalytics() = default;

    // The default-parameter fillers an implementation applies.
    virtual const std::vector<ParametersFillerFn>& ParametersFiller() const = 0;
    // Default arguments of a virtual method come from the static type of the call, so an override
    // should repeat these. Default has the value 16, the same bit as Amplitude.
    virtual void CustomEvent(const std::string& name, const Parameters& parameters,
                             Analytics::AnalyticsType analyticsType = Analytics::AnalyticsType::Default,
                             bool trackDefaultParams = true) = 0;
    // AnalyticsEvent's constructor is explicit, so a bare name does not select this overload.
    virtual void CustomEvent(const Analytics::AnalyticsEvent& analyticsEvent,
                             Analytics::AnalyticsType analyticsType = Analytics::AnalyticsType::Default,
                             bool trackDefaultParams = true) = 0;
    // The consent module reports the analytics consent.
    virtual void OnShareAnalyticsDataValueSet(Analytics::AnalyticsStatus status) = 0;
};

}  // namespace Orvik::Core::Platform::Interfaces
