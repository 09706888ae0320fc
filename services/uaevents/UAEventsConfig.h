#pragma once

#include "engine/data/Asset.h"

#include <cstddef>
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
    // The monetization request's whole time-out and the longest reply it reads.
    double MonetizationTimeoutSeconds() const {
        return monetizationTimeoutSeconds > 0.0 ? monetizationTimeoutSeconds : kDefaultMonetizationTimeoutSeconds;
    }
    size_t MonetizationMaxReplyBytes() const {
        return monetizationMaxReplyBytes > 0 ? static_cast<size_t>(monetizationMaxReplyBytes) : kDefaultMonetizationMaxReplyBytes;
    }

    static constexpr double kDefaultMonetizationTimeoutSeconds = 10.0;
    // The reply is a small record holding one encrypted number.
    static constexpr size_t kDefaultMonetizationMaxReplyBytes = 4 * 1024;

    bool enableUaEvents = true;
    bool monetizationEventFirstRun = false;
    std::string devApiURL;
    std::string prodApiURL;
    std::string androidPackageName;
    std::string iosBundleId;
    std::string monetizationPassword;
    double monetizationTimeoutSeconds = kDefaultMonetizationTimeoutSeconds;
    int monetizationMaxReplyBytes = static_cast<int>(kDefaultMonetizationMaxReplyBytes);
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Configs
