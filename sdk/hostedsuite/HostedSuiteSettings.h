#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sdk {

// How the hosted suite's messaging, installations and app start answer in the stand-ins. Read
// from content/Resources/Sdk/HostedSuiteSettings.asset.
struct HostedSuiteSettings {
    // The messaging device token handed out, after the delay; never when tokenNever is set.
    std::string deviceToken = "stand-in-device-token";
    double deviceTokenDelaySeconds = 0.2;
    bool deviceTokenNever = false;
    std::string installationToken = "stand-in-installation-token";
    double installationTokenDelaySeconds = 0.1;
    bool installationTokenFails = false;
    // Taking the suite's default app throws.
    bool defaultAppFails = false;

    static HostedSuiteSettings FromJson(const nlohmann::json& fields, const std::string& source);
    static HostedSuiteSettings LoadDefault();
};

}  // namespace sdk
