#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Orvik::Core::Platform::Analytics {

// An event's parameters: names to values of any JSON kind, in the order they were added.
using AnalyticsParameters = nlohmann::ordered_map<std::string, nlohmann::json>;

// The text of one parameter value: strings as they are, booleans "True"/"False", null as
// the empty text, other values as JSON.
std::string AnalyticsValueText(const nlohmann::json& value);

}  // namespace Orvik::Core::Platform::Analytics
