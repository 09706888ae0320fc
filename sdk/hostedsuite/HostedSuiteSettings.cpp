/*
 * Builds the suite's settings by passing each field of a default-constructed struct through
 * ReadSetting, then clamping the delays.
 */
#include "sdk/hostedsuite/HostedSuiteSettings.h"

#include "sdk/common/SettingsFile.h"

#include <algorithm>

namespace sdk {

HostedSuiteSettings HostedSuiteSettings::FromJson(const nlohmann::json& fields, const std::string& source) {
    HostedSuiteSettings s;
    ReadSetting(fields, "deviceToken", s.deviceToken, source);
    ReadSetting(fields, "deviceTokenDelaySeconds", s.deviceTokenDelaySeconds, source);
    ReadSetting(fields, "deviceTokenNever", s.deviceTokenNever, source);
    ReadSetting(fields, "installationToken", s.installationToken, source);
    ReadSetting(fields, "installationTokenDelaySeconds", s.installationTokenDelaySeconds, source);
    ReadSetting(fields, "installationTokenFails", s.installationTokenFails, source);
    ReadSetting(fields, "defaultAppFails", s.defaultAppFails, source);
    // The clamps follow the reads so that they see the file's values: -1.5 becomes 0.0, while 0.2
    // stays as it is.
    s.deviceTokenDelaySeconds = std::max(0.0, s.deviceTokenDelaySeconds);
    s.installationTokenDelaySeconds = std::max(0.0, s.installationTokenDelaySeconds);
    return s;
}

HostedSuiteSettings HostedSuiteSettings::LoadDefault() {
    // The path serves twice, as the file to read and as the source name handed to ReadSetting.
    const std::string path = SettingsPath("Sdk/HostedSuiteSettings.asset");
    return FromJson(ReadSettingsFields(path), path);
}

}  // namespace sdk
