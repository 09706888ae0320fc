#pragma once

#include "sdk/appanalytics/AppAnalytics.h"

#include <nlohmann/json.hpp>

#include <string>

// How the attribution and hosted-suite sinks turn a parameter value into what their services
// take: whole numbers as decimal text or 64-bit integers, real numbers in general form with 15
// significant digits ("." as the decimal point) or doubles, none as "NULL", flags as "True" or
// "False", texts as they are and anything else as its JSON text.
class ParameterConversion {
public:
    static std::string ToText(const nlohmann::json& value);
    static sdk::AppAnalytics::Value ToTyped(const nlohmann::json& value);
};
