/*
 * Converts values given as a float without showing the digits that widening to double adds.
 */
#include "framework/analytics/AnalyticsValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace Orvik::Core::Platform::Analytics {

std::string AnalyticsValue::ShortestText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // A failed conversion falls back to fixed notation with six decimals.
    if (error != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

// The stored double was widened from a float, so narrowing it restores that float exactly.
std::string AnalyticsValue::FloatText() const { return ShortestText(static_cast<float>(get<double>())); }

nlohmann::json AnalyticsValue::ToJson() const {
    // Copies just the JSON part; the float mark is not carried over.
    if (!IsFloat()) return static_cast<const nlohmann::json&>(*this);
    const double widened = get<double>();
    if (!std::isfinite(widened)) return widened;
    // For the float 0.1 the text is "0.1", which reads back as the double 0.1.
    return std::strtod(FloatText().c_str(), nullptr);
}

}  // namespace Orvik::Core::Platform::Analytics
