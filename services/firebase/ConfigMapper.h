#pragma once

namespace Orvik::Core::RemoteConfigs {
class RemoteConfig;
}
class FirebaseManager;

// Writes the remote values into one settings asset's remote fields. A value that cannot be
// parsed falls back to the text applied for its key earlier in the run (reported as an issue),
// else leaves the field as it is.
class ConfigMapper {
public:
    static void SetRemappedData(Orvik::Core::RemoteConfigs::RemoteConfig& config, FirebaseManager& manager);
};
