/*
 * Stands in for the analytics service and stores what it is sent, so a test can look at the events
 * afterwards. Both CustomEvent overloads end in the same list, in the order of the calls, and
 * Names and Keys reduce it to strings that are easy to compare.
 */
#pragma once

#include "framework/analytics/IAnalytics.h"

#include <string>
#include <vector>

namespace gamedatatest {

// Keeps every event handed to the framework's analytics.
class RecordingAnalytics : public Orvik::Core::Platform::Interfaces::IAnalytics {
public:
    struct Sent {
        std::string name;
        Parameters parameters;
        Orvik::Core::Platform::Analytics::AnalyticsType type;
        bool trackDefaultParams;
    };

    const std::vector<ParametersFillerFn>& ParametersFiller() const override { return fillers_; }
    void CustomEvent(const std::string& name, const Parameters& parameters,
                     Orvik::Core::Platform::Analytics::AnalyticsType analyticsType, bool trackDefaultParams) override {
        events.push_back({name, parameters, analyticsType, trackDefaultParams});
    }
    void CustomEvent(const Orvik::Core::Platform::Analytics::AnalyticsEvent& e,
                     Orvik::Core::Platform::Analytics::AnalyticsType analyticsType, bool trackDefaultParams) override {
        // The event object is taken apart here, so a test cannot tell, and need not care, which
        // overload was used.
        events.push_back({e.Name(), e.Parameters(), analyticsType, trackDefaultParams});
    }
    void OnShareAnalyticsDataValueSet(Orvik::Core::Platform::Analytics::AnalyticsStatus) override {}

    // Repeated events stay repeated, so the result also shows how often something was sent.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.name);
        return out;
    }
    static std::vector<std::string> Keys(const Sent& e) {
        std::vector<std::string> out;
        for (auto& [k, v] : e.parameters) out.push_back(k);
        return out;
    }

    std::vector<Sent> events;

private:
    // Stays empty; it exists because ParametersFiller returns a reference and needs something that
    // lives as long as the object.
    std::vector<ParametersFillerFn> fillers_;
};

}  // namespace gamedatatest
