/*
 * An IAds implementation that needs two collaborators: the simulation settings and the gate. They
 * come through the second constructor or, after default construction, through Inject. Until a gate
 * is there every rewarded request is refused, while missing settings only mean the defaults. One
 * rewarded ad runs at a time, tracked by a flag and a single timer.
 */
#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "framework/ads/IAds.h"
#include "framework/ads/OrvikAdsSimulationConfig.h"

#include <memory>

namespace engine {
class Container;
}
namespace Orvik::Core::Ads::State {
// A forward declaration is enough for the shared_ptr member; the .cpp includes the full type
// because it calls the gate.
class IAdsStateChecker;
}

namespace Modules::Core::Scripts {

// The ads of desktop and test runs: a rewarded request ends, after a short delay, the way the
// simulation settings say; interstitials and banners do nothing.
class OrvikAdsSimulator : public Orvik::Core::Platform::Interfaces::IAds {
public:
    OrvikAdsSimulator() = default;
    OrvikAdsSimulator(std::shared_ptr<OrvikAdsSimulationConfig> config,
                      std::shared_ptr<Orvik::Core::Ads::State::IAdsStateChecker> stateChecker);
    ~OrvikAdsSimulator() override;

    void Inject(engine::Container& container);

    bool IsSkipRewardedVideo() const override { return isSkipRewardedVideo_; }
    void SetIsSkipRewardedVideo(bool value) override { isSkipRewardedVideo_ = value; }
    bool IsRewardedVideoAvailable() override;
    bool IsSkipInterstitial() const override { return isSkipInterstitial_; }
    void SetIsSkipInterstitial(bool value) override { isSkipInterstitial_ = value; }
    bool IsInterstitialAvailable() override { return true; }
    // Agrees with DisplayBanner, which returns false as well.
    bool IsBannerLoaded() override { return false; }

    void TryShowRewardedVideo(Action closedCommonAction, Action finishedSuccessAction, Action canceledAction,
                              ErrorAction errorAction, const std::string& placement) override;
    bool ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement) override;
    bool DisplayBanner() override { return false; }
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(Orvik::Core::Platform::Analytics::AnalyticsStatus) override {}

    // Becomes true just after the started event is raised, so a listener of that event still sees
    // false. It stays false for a request that ends without internet.
    bool IsRewardShowing() const { return m_isRewardShowing; }

    // The four outcomes are empty until a rewarded request is accepted, and each accepted request
    // assigns all of them anew. They capture this and must not be called once the simulator is
    // gone.
    Action RewardWatchedCallback;
    Action RewardClosedCallback;
    Action RewardCanceledCallback;
    Action NoInternetCallback;

private:
    using RewardCase = OrvikAdsSimulationConfig::AdsRewardCase;
    void Simulate(Action outcome);
    RewardCase Case() const;

    std::shared_ptr<OrvikAdsSimulationConfig> m_simulationConfig;
    std::shared_ptr<Orvik::Core::Ads::State::IAdsStateChecker> m_adsStateChecker;
    bool m_isRewardShowing = false;
    bool isSkipRewardedVideo_ = false;
    bool isSkipInterstitial_ = false;
    // Ends the running ad. Simulate disposes the old timer before it stores a new one, and the
    // destructor disposes the last.
    engine::rx::Disposable timer_;
};

}  // namespace Modules::Core::Scripts
