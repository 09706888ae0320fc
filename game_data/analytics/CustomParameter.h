#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// One parameter of an analytics event: a key and exactly one value, a text, a number or a
// flag, chosen by the constructor. Whole numbers go through the number constructor.
class CustomParameter {
public:
    CustomParameter(std::string key, std::string value) : key(std::move(key)), stringValue(std::move(value)) {}
    // A null text gives a parameter without a value.
    CustomParameter(std::string key, const char* value) : key(std::move(key)) {
        if (value) stringValue = std::string(value);
    }
    CustomParameter(std::string key, double value) : key(std::move(key)), doubleValue(value) {}
    CustomParameter(std::string key, int value) : CustomParameter(std::move(key), static_cast<double>(value)) {}
    CustomParameter(std::string key, bool value) : key(std::move(key)), boolValue(value) {}

    // The number when there is one, else the text, else the flag as "True" or "False"; null
    // when none is set.
    nlohmann::json Value() const;

    std::string key;
    std::optional<std::string> stringValue;
    std::optional<double> doubleValue;
    std::optional<bool> boolValue;
};
