#pragma once

#include "framework/analytics/AnalyticsValue.h"
#include "sdk/appanalytics/AppAnalytics.h"

#include <nlohmann/json.hpp>

#include <string>

// How the attribution and hosted-suite sinks turn a parameter value into what their services
// take: whole numbers as decimal text or 64-bit integers, doubles in general form with 15
// significant digits ("." as the decimal point) or doubles, floats by their shortest text that
// reads back to the same float ("0.1", not "0.100000001490116") or widened doubles, none as
// "NULL", flags as "True" or "False", texts as they are and anything else as its JSON text.
class ParameterConversion {
public:
    static std::string ToText(const Orvik::Core::Platform::Analytics::AnalyticsValue& value);
    static sdk::AppAnalytics::Value ToTyped(const Orvik::Core::Platform::Analytics::AnalyticsValue& value);
};
