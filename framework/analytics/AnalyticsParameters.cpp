/*
 * Turns parameter values into text or plain JSON for the sinks, keeping floats in their short
 * form.
 */
#include "framework/analytics/AnalyticsParameters.h"

namespace Orvik::Core::Platform::Analytics {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    // Has to come before dump(), which would print the float 0.1 as the double
    // 0.10000000149011612.
    if (value.IsFloat()) return value.FloatText();
    // dump() would put quotes around the string and escape it.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_null()) return "";
    return value.dump();
}

nlohmann::ordered_map<std::string, nlohmann::json> ToJsonProperties(const AnalyticsParameters& parameters) {
    nlohmann::ordered_map<std::string, nlohmann::json> out;
    // ToJson makes the float 0.1 the double 0.1; the order of the parameters is kept.
    for (const auto& [key, value] : parameters) out.emplace(key, value.ToJson());
    return out;
}

}  // namespace Orvik::Core::Platform::Analytics
