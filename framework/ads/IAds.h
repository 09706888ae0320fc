/*
 * Defines the interface through which the game shows ads and hears about them. Results reach the
 * caller in two ways: callbacks passed to a show call concern that one ad, while the events tell
 * any listener about all ads.
 */
#pragma once

#include "engine/core/Event.h"
#include "framework/analytics/AnalyticsStatus.h"

#include <functional>
#include <string>

namespace Orvik::Core::Platform::Interfaces {

// The game's one entry to ads. The error callback gets "-1" when nothing can be shown.
class IAds {
public:
    using Action = std::function<void()>;
    using ErrorAction = std::function<void(const std::string&)>;

    // Virtual, so an implementation can be destroyed through an IAds pointer.
    virtual ~IAds() = default;

    // Carries the new availability.
    engine::Event<bool> EventRewardedVideoAvailabilityChanged;
    engine::Event<> EventRewardedVideoAdShowFailed;
    // Raised when the ad is asked for; EventRewardedVideoAdStarted follows once it has opened.
    engine::Event<> EventRewardedVideoAdRequested;
    engine::Event<> EventRewardedVideoAdStarted;
    engine::Event<> EventRewardedVideoAdRewarded;
    engine::Event<> EventRewardedVideoAdClicked;
    // Follows EventRewardedVideoAdClosed when no reward was given, so a cancelled ad raises both.
    engine::Event<> EventRewardedVideoAdCanceled;
    engine::Event<> EventRewardedVideoAdClosed;
    engine::Event<> EventInterstitialAdRequested;
    engine::Event<> EventInterstitialAdClicked;
    engine::Event<> EventInterstitialAdClosed;
    engine::Event<> EventInterstitialAdShowFailed;
    engine::Event<> EventBannerAdClicked;
    engine::Event<> EventBannerLoaded;

    virtual bool IsSkipRewardedVideo() const = 0;
    virtual void SetIsSkipRewardedVideo(bool value) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsSkipInterstitial() const = 0;
    virtual void SetIsSkipInterstitial(bool value) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsBannerLoaded() = 0;

    // On a normal run the success action comes first and the closed one after it; on a cancel, the
    // closed action is followed by the canceled one.
    virtual void TryShowRewardedVideo(Action closedCommonAction, Action finishedSuccessAction, Action canceledAction,
                                      ErrorAction errorAction, const std::string& placement) = 0;
    // True only when an interstitial was asked to show.
    virtual bool ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement) = 0;
    // True if the banner was shown now, false if it first has to load.
    virtual bool DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    // Begins the waiting time between interstitials anew.
    virtual void ClearInterstitialTimer() = 0;
    virtual void StopInterstitialCooldown() = 0;
    virtual void OnShareAdsDataValueSet(Orvik::Core::Platform::Analytics::AnalyticsStatus status) = 0;
};

}  // namespace Orvik::Core::Platform::Interfaces
