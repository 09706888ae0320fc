#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

namespace Orvik::Core::Platform::Analytics {

// One event parameter: any JSON value, and whether it was given as a 32-bit float. JSON keeps
// every real number as a double, which would print a float 0.1 as 0.100000001490116; knowing
// the kind, a sink writes a float by its shortest text that reads back to the same float
// ("0.1", "0.0123") and a double by its own rule.
class AnalyticsValue : public nlohmann::json {
public:
    AnalyticsValue() = default;
    AnalyticsValue(const nlohmann::json& value) : nlohmann::json(value) {}
    AnalyticsValue(nlohmann::json&& value) : nlohmann::json(std::move(value)) {}
    AnalyticsValue(float value) : nlohmann::json(static_cast<double>(value)), isFloat_(true) {}
    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, float> &&
                 !std::derived_from<std::remove_cvref_t<T>, nlohmann::json> &&
                 std::constructible_from<nlohmann::json, T>)
    AnalyticsValue(T&& value) : nlohmann::json(std::forward<T>(value)) {}
    AnalyticsValue(std::initializer_list<nlohmann::detail::json_ref<nlohmann::json>> init) : nlohmann::json(init) {}

    // Given as a float (and still a number).
    bool IsFloat() const { return isFloat_ && is_number_float(); }
    // The float's shortest round-trip text; only meaningful when IsFloat().
    std::string FloatText() const;
    // The value as plain JSON; a float as the double its shortest text reads as, so that JSON
    // shows 0.1 for the float 0.1.
    nlohmann::json ToJson() const;

    // The shortest text of `value` that reads back to the same float ("0.1", "1e+20", "-0").
    static std::string ShortestText(float value);

private:
    bool isFloat_ = false;
};

}  // namespace Orvik::Core::Platform::Analytics

// Plain JSON made from a parameter value is its ToJson(): without this, the JSON library would
// take the derived class for some other convertible type and read it as a text.
template <>
struct nlohmann::adl_serializer<Orvik::Core::Platform::Analytics::AnalyticsValue> {
    static void to_json(nlohmann::json& json, const Orvik::Core::Platform::Analytics::AnalyticsValue& value) {
        json = value.ToJson();
    }
    static void from_json(const nlohmann::json& json, Orvik::Core::Platform::Analytics::AnalyticsValue& value) {
        value = Orvik::Core::Platform::Analytics::AnalyticsValue(json);
    }
};
