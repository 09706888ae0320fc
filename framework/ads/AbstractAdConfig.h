/*
 * Holds the ad settings with defaults that apply until a visitor or the remote configuration
 * writes other values. The ad manager reads them through the getters at the moment of use, so a
 * changed value counts from the next timer or check on.
 */
#pragma once

#include "framework/ads/BannerPosition.h"
#include "framework/remote_config/RemoteConfig.h"

namespace Orvik::Core::Ads {

// The ad service's settings ("Common Settings"); the remote configuration may override them.
class AbstractAdConfig : public RemoteConfigs::RemoteConfig {
public:
    void Fields(engine::FieldVisitor& v) override;

    float InterstitialTimeout() const { return m_interstitialTimeout; }
    float AdsInterLoadTimeout() const { return m_adsInterLoadTimeout; }
    float AdsBannerLoadTimeout() const { return m_adsBannerLoadTimeout; }
    bool EnabledInterNeededEvent() const { return m_enabledInterNeededEvent; }
    int InterstitialReloadTimeoutSec() const { return m_interstitialReloadTimeoutSec; }
    int IntersitialReloadMaxAttempts() const { return m_interstitialReloadMaxAttempts; }
    bool EnableBannerOnStart() const { return m_enableBannerOnStart; }
    BannerPosition GetBannerPosition() const { return m_bannerPosition; }

    // Seconds an interstitial stays blocked after a full-screen ad closes.
    float m_interstitialTimeout = 30.f;
    float m_adsInterLoadTimeout = 10.f;
    float m_adsBannerLoadTimeout = 10.f;
    // When true, each ShowInterstitial call sends "ad_interstitial_needed", even if no ad is then
    // shown.
    bool m_enabledInterNeededEvent = false;
    int m_interstitialReloadTimeoutSec = 5;
    // Limit on timed reloads after failed loads; 0 means that a failed load is not retried.
    int m_interstitialReloadMaxAttempts = 100;
    bool m_enableBannerOnStart = false;
    BannerPosition m_bannerPosition = BannerPosition::Bottom;

protected:
    void CollectRemoteFields(std::vector<RemoteConfigs::RemoteFieldInfo>& out) const override;
};

}  // namespace Orvik::Core::Ads
