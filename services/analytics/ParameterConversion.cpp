/*
 * Turns analytics values into text or into typed SDK values; ToTyped falls back on ToText for
 * whatever is not a number.
 */
#include "services/analytics/ParameterConversion.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

std::string ParameterConversion::ToText(const Orvik::Core::Platform::Analytics::AnalyticsValue& value) {
    // Floats are caught before the switch, where they would print as widened doubles.
    if (value.IsFloat()) return value.FloatText();
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "NULL";
        case nlohmann::json::value_t::string: return value.get_ref<const std::string&>();
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::number_integer: return std::to_string(value.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        // Fifteen digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3, not
        // 0.30000000000000004.
        case nlohmann::json::value_t::number_float: return fmt::format("{:.15g}", value.get<double>());
        default: return value.dump();
    }
}

sdk::AppAnalytics::Value ParameterConversion::ToTyped(const Orvik::Core::Platform::Analytics::AnalyticsValue& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer: return value.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned: {
            const uint64_t u = value.get<uint64_t>();
            // Beyond the 64-bit signed range the exact value survives only as text.
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::to_string(u);
            return static_cast<int64_t>(u);
        }
        case nlohmann::json::value_t::number_float: return value.get<double>();
        // Flags, nulls, texts and JSON structures end here, so true is sent as the text "True".
        default: return ToText(value);
    }
}
