#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/TypeList.h"
#include "engine/motion/reactive/Disposable.h"
#include "framework/ads/AbstractAdManager.h"
#include "framework/analytics/AnalyticsParameters.h"
#include "sdk/mediation/MediationTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SignalBus;
}
namespace sdk {
class MediationSdk;
}
namespace Modules::Core::IpApi::Data {
class GeoData;
}
namespace Orvik::Core::Platform::Interfaces {
class IAdRevenueLogger;
}

namespace Orvik::Ads::Applovin {

class ApplovinAdConfig;

// The ads of devices: the mediation SDK behind IAds. Fills the base's operations with SDK
// calls, turns the SDK's callbacks into the base's handlers, retries failed loads with a
// back-off, waits for a working connection before loading, passes the ad-data consent on and
// reports every paid impression to analytics and to the revenue loggers.
class ApplovinAdManager : public Orvik::Core::Ads::AbstractAdManager {
public:
    using Interfaces = engine::TypeList<Orvik::Core::Platform::Interfaces::IAds, engine::IInitializable,
                                        engine::IDisposable>;

    static constexpr int kMaxBackoffExponent = 6;

    ApplovinAdManager() = default;
    ~ApplovinAdManager() override;

    void Inject(engine::Container& container);
    // For tests and tools that build the adapter by hand.
    void SetSdk(std::shared_ptr<sdk::MediationSdk> mediation) { m_sdk = std::move(mediation); }
    void SetGeoData(std::shared_ptr<Modules::Core::IpApi::Data::GeoData> geoData) { m_geoData = std::move(geoData); }
    void SetAdRevenueLoggers(std::vector<std::shared_ptr<Orvik::Core::Platform::Interfaces::IAdRevenueLogger>> loggers) {
        AdRevenueLoggers = std::move(loggers);
    }

    std::string AdSystemName() const override { return "Applovin"; }
    void HideBanner() override;
    void OnShareAdsDataValueSet(Orvik::Core::Platform::Analytics::AnalyticsStatus status) override;

    // Starts the SDK (the loading step calls it once, after the country lookup).
    void InitializeSdk();

    const std::string& RewardedAdUnitId() const;
    const std::string& InterstitialAdUnitId() const;
    const std::string& BannerAdUnitId() const;

    uint32_t RewardedRetryAttempt() const { return m_rewardedAdRetryAttempt; }
    uint32_t InterstitialRetryAttempt() const { return m_interstitialRetryAttempt; }
    // Pause between two connection checks while waiting for a connection.
    int m_delayMiliseconds = 10000;

    std::vector<std::shared_ptr<Orvik::Core::Platform::Interfaces::IAdRevenueLogger>> AdRevenueLoggers;

protected:
    void ShowRewardedVideo() override;
    void OnShowInterstitial() override;
    void ShowBanner() override;
    void LoadInterstitial() override;
    void LoadBanner() override;
    bool IsRewardedVideoReady() override;
    bool IsInterstitialReady() override;
    void OnInitialize() override;

private:
    const ApplovinAdConfig* Config() const;
    sdk::MediationSdk& Sdk();
    void LoadRewardedAd();
    void OnSdkInitialized();
    void OnRewardedLoadFailed();
    void OnInterstitialLoadFailed();
    void OnAdRevenuePaid(const sdk::MediationAdInfo* adInfo);
    void SendClick(const sdk::MediationAdInfo& adInfo);
    void WhenConnected(std::function<void()> then);
    void CheckInternetConnection(std::function<void(bool)> answer);
    engine::rx::Disposable After(double seconds, std::function<void()> then);
    static Orvik::Core::Platform::Analytics::AnalyticsParameters MaxParameters(const sdk::MediationAdInfo& adInfo);

    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<Modules::Core::IpApi::Data::GeoData> m_geoData;
    engine::Container* Container = nullptr;
    std::shared_ptr<sdk::MediationSdk> m_sdk;
    uint32_t m_rewardedAdRetryAttempt = 0;
    uint32_t m_interstitialRetryAttempt = 0;
    engine::rx::Disposable m_reloadRewardedAd;
    engine::rx::Disposable m_reloadInterstitial;
    std::vector<engine::rx::Disposable> waits_;
    std::vector<engine::Subscription> callbacks_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Orvik::Ads::Applovin
