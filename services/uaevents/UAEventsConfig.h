#pragma once

#include "engine/data/Asset.h"

#include <string>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Configs {

// Settings of the user-acquisition events (content/Resources/Ads/UAEventsConfig.asset): whether
// they exist, the monetization-value service and the application ids. The service password is
// a setting too and is never written to the log. An empty service address asks for nothing.
class UAEventsConfig : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& v) override;

    bool EnableUaEvents() const { return enableUaEvents; }
    bool AdMonetizationEventOnlyOnFirstRun() const { return monetizationEventFirstRun; }
    const std::string& Url() const { return prodApiURL; }
    // The Android package name on Android, the iOS bundle id otherwise.
    const std::string& BundleId() const;
    const std::string& MonetizationPassword() const { return monetizationPassword; }

    bool enableUaEvents = true;
    bool monetizationEventFirstRun = false;
    std::string devApiURL;
    std::string prodApiURL;
    std::string androidPackageName;
    std::string iosBundleId;
    std::string monetizationPassword;
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Configs
