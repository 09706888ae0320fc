#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Vantreo::RemoteConfig::Model {

// The root of the cross-promotion configuration document: {"features": {key: any JSON}}.
class RemoteConfigModel {
public:
    // The "features" object (its name matched without regard to case), in document order.
    nlohmann::ordered_json features = nlohmann::ordered_json::object();

    // None, with `error` saying why, for text that is not JSON, a root that is not an object,
    // or "features" missing or not an object.
    static std::optional<RemoteConfigModel> Parse(std::string_view text, std::string& error);
};

}  // namespace Vantreo::RemoteConfig::Model
