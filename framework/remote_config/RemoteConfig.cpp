/*
 * Gathers an asset's remote fields through the virtual CollectRemoteFields and leaves writing and
 * listing them to RemoteConfigExtensions.
 */
#include "framework/remote_config/RemoteConfig.h"

#include "framework/remote_config/RemoteConfigExtensions.h"

namespace Orvik::Core::RemoteConfigs {

std::vector<RemoteFieldInfo> RemoteConfig::GetRemoteFields() const {
    std::vector<RemoteFieldInfo> fields;
    CollectRemoteFields(fields);
    return fields;
}

// Ends the chain of base-class calls; adds nothing, so a class without an override has no remote
// fields.
void RemoteConfig::CollectRemoteFields(std::vector<RemoteFieldInfo>&) const {}

bool RemoteConfig::SetJsonToConfig(const std::string& key, const std::string& text) {
    return RemoteConfigExtensions::SetJson(*this, key, text);
}

std::string RemoteConfig::GetConfigJson() const {
    const auto data = RemoteConfigExtensions::GetRemappedData(*this);
    // None means two fields share a key.
    if (!data) return {};
    std::string text;
    for (const auto& [key, json] : *data) text += key + " - " + json + " \n";
    return text;
}

}  // namespace Orvik::Core::RemoteConfigs
