#pragma once

#include "framework/analytics/AnalyticsParameters.h"

#include <string>

namespace Orvik::Core::Platform::Analytics {

// An event name with its parameters; a plain value, copied when passed.
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name);

    const std::string& Name() const { return m_name; }
    const AnalyticsParameters& Parameters() const { return m_parameters; }

    // Adds one parameter and returns the event, so calls chain. A key that is already present
    // throws std::invalid_argument.
    AnalyticsEvent& AddParameter(const std::string& key, AnalyticsValue value);

    // The name, then the quoted pairs in parentheses: e ("a": "1", "b": "x"); without
    // parameters "e ()".
    std::string ToString() const;

private:
    std::string m_name;
    AnalyticsParameters m_parameters;
};

}  // namespace Orvik::Core::Platform::Analytics
