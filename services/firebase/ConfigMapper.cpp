/*
 * Lets each remote field's attribute parse the manager's text for its key and records the text
 * that was applied. That record is shared through the manager, so a value accepted for one asset
 * becomes the fallback for later fields with the same key.
 */
#include "services/firebase/ConfigMapper.h"

#include "framework/remote_config/RemoteConfig.h"
#include "services/firebase/FirebaseManager.h"

#include <any>
#include <string>

void ConfigMapper::SetRemappedData(Orvik::Core::RemoteConfigs::RemoteConfig& config, FirebaseManager& manager) {
    if (!manager.IsReady().Value()) return;
    for (const auto& field : config.GetRemoteFields()) {
        if (!field.Attribute) continue;
        const std::string& key = field.Name();
        const std::string remote = manager.GetConfig(key);
        std::any value;
        if (field.Attribute->TryParse(remote, value)) {
            manager.SetDefaultValue(key, remote);
            field.Set(config, value);
            continue;
        }
        std::any fallback;
        if (field.Attribute->TryParse(manager.GetDefaultConfig(key), fallback)) {
            field.Set(config, fallback);
            // Read back from the field, so the record and the report show the value as the asset
            // now holds it.
            const std::string applied = field.Attribute->ToJsonText(field.Get(config));
            manager.SetDefaultValue(key, applied);
            manager.HandleRemoteConfigIssue(key, remote, applied);
        }
    }
}
