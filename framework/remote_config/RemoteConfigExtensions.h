#pragma once

#include "framework/remote_config/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Orvik::Core::RemoteConfigs {

class RemoteConfigExtensions {
public:
    using RemappedData = nlohmann::ordered_map<std::string, std::string>;

    static bool SetJson(RemoteConfig& config, const std::string& key, const std::string& text);
    // Remote key to the JSON text of the field's current value, in field order; none (with an
    // error naming the key) when two fields share a key.
    static std::optional<RemappedData> GetRemappedData(const RemoteConfig& config);
};

}  // namespace Orvik::Core::RemoteConfigs
