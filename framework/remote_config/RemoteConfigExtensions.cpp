/*
 * Moves values between remote text and an asset's fields, using each field's attribute to parse or
 * print and its Get and Set to reach the member. Both methods build the field list anew on each
 * call.
 */
#include "framework/remote_config/RemoteConfigExtensions.h"

#include "engine/core/Log.h"

namespace Orvik::Core::RemoteConfigs {

bool RemoteConfigExtensions::SetJson(RemoteConfig& config, const std::string& key, const std::string& text) {
    bool written = false;
    for (const auto& field : config.GetRemoteFields()) {
        // The attribute is tested first because Name() reads through it. The loop does not stop at
        // a match, so fields sharing a key are all written.
        if (!field.Attribute || field.Name() != key) continue;
        std::any value;
        if (!field.Attribute->TryParse(text, value)) {
            engine::Log::Warning("Remote value '{}' for '{}' of {} could not be parsed; the field keeps its value", engine::Log::Clip(text),
                                 key, config.Name());
            continue;
        }
        if (field.Set(config, value)) written = true;
        else engine::Log::Error("Remote field '{}' of {} could not be written", key, config.Name());
    }
    return written;
}

std::optional<RemoteConfigExtensions::RemappedData> RemoteConfigExtensions::GetRemappedData(const RemoteConfig& config) {
    RemappedData data;
    for (const auto& field : config.GetRemoteFields()) {
        if (!field.Attribute) continue;
        if (data.find(field.Name()) != data.end()) {
            engine::Log::Error("Remote key '{}' is declared twice in {}", field.Name(), config.Name());
            // One key can hold one value in the map, so a duplicate gives up the whole result, not
            // just that entry.
            return std::nullopt;
        }
        data.emplace(field.Name(), field.Attribute->ToJsonText(field.Get(config)));
    }
    return data;
}

}  // namespace Orvik::Core::RemoteConfigs
