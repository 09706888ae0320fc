/*
 * Declares the shared state and the two faces of an ad service: the public calls that the game
 * makes and the protected handlers that an adapter calls from its SDK. Injection comes first, then
 * Initialize, which goes straight to the adapter's OnInitialize. One m_placement serves both
 * rewarded and interstitial ads, so it names the ad started last.
 */
#pragma once

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/motion/reactive/Disposable.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/AnalyticsStatus.h"

#include <memory>
#include <string>

namespace engine {
class Container;
}
namespace Orvik::Core::Platform::Interfaces {
class IAnalytics;
}
namespace Orvik::Core::Ads::State {
class IAdsStateChecker;
}

namespace Orvik::Core::Ads {

class AbstractAdConfig;

// Base of the real ad services: holds the callbacks and placement of the ad being shown, the
// waiting time between interstitials and the reload timer, and sends the ad funnel events. A
// derived adapter supplies the SDK calls and reports the SDK's callbacks to the handlers below.
class AbstractAdManager : public Platform::Interfaces::IAds, public engine::IInitializable, public engine::IDisposable {
public:
    AbstractAdManager() = default;
    ~AbstractAdManager() override;

    // Replaces the three collaborators and, when a consent status is bound, SendStatus as well.
    void Inject(engine::Container& container);
    // For tests and adapters built by hand.
    void SetDependencies(std::shared_ptr<AbstractAdConfig> config, std::shared_ptr<Platform::Interfaces::IAnalytics> analytics,
                         std::shared_ptr<State::IAdsStateChecker> stateChecker);

    bool IsSkipRewardedVideo() const override { return isSkipRewardedVideo_; }
    void SetIsSkipRewardedVideo(bool value) override { isSkipRewardedVideo_ = value; }
    // Tells only whether an ad is ready; the gate's other conditions, such as the pause after the
    // last ad, are not part of the answer.
    bool IsRewardedVideoAvailable() override { return IsRewardedVideoReady(); }
    bool IsSkipInterstitial() const override { return isSkipInterstitial_; }
    void SetIsSkipInterstitial(bool value) override { isSkipInterstitial_ = value; }
    // Ignores the cooldown, so ShowInterstitial can still refuse while this is true.
    bool IsInterstitialAvailable() override { return IsInterstitialReady(); }
    bool IsBannerLoaded() override { return m_isBannerLoaded; }

    void TryShowRewardedVideo(Action closedCommonAction, Action finishedSuccessAction, Action canceledAction,
                              ErrorAction errorAction, const std::string& placement) override;
    bool ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement) override;
    bool DisplayBanner() override;
    // Restarts the full waiting time; it does not end it. StopInterstitialCooldown is the call
    // that unblocks interstitials.
    void ClearInterstitialTimer() override { CoolDownInterstitial(); }
    void StopInterstitialCooldown() override;
    void OnShareAdsDataValueSet(Platform::Analytics::AnalyticsStatus status) override { SendStatus = status; }

    void Initialize() override { OnInitialize(); }
    // Does nothing: the timers run on until the destructor releases them.
    void Dispose() override {}

    virtual std::string AdSystemName() const = 0;

    // Sends a failure funnel event: "fail_reason" first, then "placement" when not empty.
    void OnAdFailedEvent(const std::string& eventName, const std::string& errorCode, const std::string& placement);

    // Only Disabled turns sharing off; any other status counts as consent to share.
    bool IsShareAdsData() const { return SendStatus != Platform::Analytics::AnalyticsStatus::Disabled; }
    bool IsInterstitialCooldown() const { return m_isInterstitialCooldown; }
    int InterstitialReloadAttempts() const { return m_interstitialReloadAttempts; }

    Platform::Analytics::AnalyticsStatus SendStatus = Platform::Analytics::AnalyticsStatus::Enabled;
    engine::Event<> EventInterstitialAdLoadFailed;

protected:
    // The default only raises the event. An override that calls the SDK must also call this or
    // raise the event itself if listeners are to hear of the request.
    virtual void ShowRewardedVideo() { EventRewardedVideoAdRequested.Raise(); }
    virtual void OnShowInterstitial() { EventInterstitialAdRequested.Raise(); }
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    // Asked by the gate and again just before showing, so it should be cheap and free of side
    // effects.
    virtual bool IsRewardedVideoReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void OnInitialize() = 0;

    // Handlers for the adapter's SDK callbacks (on the main thread).
    void RewardedVideoAvailabilityChangedEvent(bool available);
    // Must come before the reward report, because it clears the reward flag.
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& errorCode);
    // Needed after each successful load; it resets the retry count.
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent();
    void InterstitialAdShowFailedEvent(const std::string& errorCode);
    void InterstitialAdClickedEvent();
    void InterstitialAdClosedEvent();
    // Raises the event alone, without the analytics, error callback and reload of
    // InterstitialAdShowFailedEvent.
    void CallEventInterstitialAdShowFailed() { EventInterstitialAdShowFailed.Raise(); }
    void BannerAdLoadedEvent();
    void BannerAdClickedEvent() { EventBannerAdClicked.Raise(); }
    void BannerAdLoadFailedEvent(const std::string& errorCode);

    void SendEvent(const std::string& eventName, const std::string& placement);
    void CoolDownInterstitial();

    // May be null, in which case the built-in timings apply.
    std::shared_ptr<AbstractAdConfig> m_adsConfig;
    // May be null; funnel events are then dropped.
    std::shared_ptr<Platform::Interfaces::IAnalytics> m_analytics;
    // Without a gate, each rewarded request ends in the error callback with "-1".
    std::shared_ptr<State::IAdsStateChecker> m_adsStateChecker;

    std::string m_placement;
    bool m_isBannerLoaded = false;
    // Reloads made by the timer since the last ready report.
    int m_interstitialReloadAttempts = 0;
    bool m_isInterstitialCooldown = false;
    // True from the reward report until the next ad opens; the close handler reads it to tell a
    // cancel.
    bool m_rewardedVideoAdRewarded = false;

    // Callbacks of the ad now showing. Each is emptied as it is run, so it runs at most once per
    // show.
    Action m_onRewardedVideoAdClosedCommonAction;
    Action m_onRewardedVideoAdFinishedSuccessAction;
    Action m_onRewardedVideoAdCanceledAction;
    ErrorAction m_onRewardedVideoAdErrorAction;
    Action m_onInterstitialAdClosedCommonAction;
    ErrorAction m_onInterstitialAdErrorAction;

    // Handles of the two timers; disposing a handle stops its pending callback.
    engine::rx::Disposable m_interCooldown;
    engine::rx::Disposable m_interReload;

private:
    bool isSkipRewardedVideo_ = false;
    bool isSkipInterstitial_ = false;
};

}  // namespace Orvik::Core::Ads
