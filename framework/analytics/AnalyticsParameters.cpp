#include "framework/analytics/AnalyticsParameters.h"

namespace Orvik::Core::Platform::Analytics {

std::string AnalyticsValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_null()) return "";
    return value.dump();
}

}  // namespace Orvik::Core::Platform::Analytics
