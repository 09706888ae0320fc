#pragma once

#include "framework/analytics/AnalyticsValue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Orvik::Core::Platform::Analytics {

// An event's parameters: names to values of any JSON kind, in the order they were added; a
// float keeps its kind (AnalyticsValue).
using AnalyticsParameters = nlohmann::ordered_map<std::string, AnalyticsValue>;

// The text of one parameter value: strings as they are, booleans "True"/"False", null as
// the empty text, a float by its shortest round-trip text, other values as JSON.
std::string AnalyticsValueText(const AnalyticsValue& value);
// The parameters as plain JSON values (a float as the double its shortest text reads as).
nlohmann::ordered_map<std::string, nlohmann::json> ToJsonProperties(const AnalyticsParameters& parameters);

}  // namespace Orvik::Core::Platform::Analytics
