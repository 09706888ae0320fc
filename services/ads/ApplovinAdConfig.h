#pragma once

#include "framework/ads/AbstractAdConfig.h"
#include "framework/ads/CrossPlatformKey.h"

#include <string>

namespace Orvik::Ads::Applovin {

// The mediation adapter's settings (content/Resources/Ads/ApplovinAdConfig.asset): the SDK key
// and ad unit ids, two start switches and the page fetched to test the connection. The keys
// are never written to the log.
class ApplovinAdConfig : public Orvik::Core::Ads::AbstractAdConfig {
public:
    struct Keys {
        std::string m_maxSdkKey;
        Orvik::Core::Ads::CrossPlatformKey m_bannerAdUnitId;
        Orvik::Core::Ads::CrossPlatformKey m_interstitialAdUnitId;
        Orvik::Core::Ads::CrossPlatformKey m_rewardedlAdUnitId;

        void Fields(engine::FieldVisitor& v);
    };

    void Fields(engine::FieldVisitor& v) override;

    const std::string& MaxSdkKey() const { return m_keys.m_maxSdkKey; }
    const std::string& RewardedAdUnitId() const { return m_keys.m_rewardedlAdUnitId.GetKey(); }
    const std::string& InterstitialAdUnitId() const { return m_keys.m_interstitialAdUnitId.GetKey(); }
    const std::string& BannerAdUnitId() const { return m_keys.m_bannerAdUnitId.GetKey(); }
    bool IsChineseDisabled() const { return m_isChineseDisabled; }
    bool VerboseLogging() const { return m_verboseLogging; }
    const std::string& InternetCheckUrl() const { return m_internetCheckUrl; }

    // Replaces the keys by the record in `json`; members that are missing or null keep their
    // values. Malformed text is logged and changes nothing.
    void SetKeys(const std::string& json);

    Keys m_keys;
    bool m_isChineseDisabled = true;
    bool m_verboseLogging = false;
    std::string m_internetCheckUrl;
};

}  // namespace Orvik::Ads::Applovin
