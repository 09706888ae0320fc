/*
 * Runs rewarded videos, interstitials and banners between the game's calls and the SDK callbacks
 * that a derived adapter passes in. A full-screen show call checks whether the ad may run, stores
 * the caller's callbacks and m_placement, sends a start event and hands over to the adapter. The
 * matching handler later takes the stored callback out, runs it and raises the public event.
 * Closing either kind of full-screen ad starts the interstitial cooldown, and failed interstitial
 * loads are retried on a second timer.
 */
#include "framework/ads/AbstractAdManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "framework/ads/AbstractAdConfig.h"
#include "framework/ads/IAdsStateChecker.h"
#include "framework/analytics/IAnalytics.h"
#include "engine/motion/reactive/Streams.h"

#include <utility>

namespace Orvik::Core::Ads {

using Platform::Analytics::AnalyticsParameters;
using Platform::Analytics::AnalyticsType;

namespace {

// Calling an empty std::function throws std::bad_function_call; this check is what lets callers
// leave callbacks out.
template <class F, class... A>
void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

}  // namespace

// Both timer callbacks capture this, so a timer still pending after destruction would write to a
// dead object.
AbstractAdManager::~AbstractAdManager() {
    m_interCooldown.Dispose();
    m_interReload.Dispose();
}

void AbstractAdManager::Inject(engine::Container& container) {
    m_adsConfig = container.Resolve<AbstractAdConfig>();
    m_analytics = container.Resolve<Platform::Interfaces::IAnalytics>();
    m_adsStateChecker = container.Resolve<State::IAdsStateChecker>();
    // The consent module binds the advertising consent under "Ads"; without it ads keep their default.
    if (auto status = container.TryResolve<Platform::Analytics::AnalyticsStatus>("Ads")) SendStatus = *status;
}

void AbstractAdManager::SetDependencies(std::shared_ptr<AbstractAdConfig> config,
                                        std::shared_ptr<Platform::Interfaces::IAnalytics> analytics,
                                        std::shared_ptr<State::IAdsStateChecker> stateChecker) {
    m_adsConfig = std::move(config);
    m_analytics = std::move(analytics);
    m_adsStateChecker = std::move(stateChecker);
}

// Without analytics the event is dropped. An empty placement leaves the parameter out instead of
// sending a blank one.
void AbstractAdManager::SendEvent(const std::string& eventName, const std::string& placement) {
    if (!m_analytics) return;
    AnalyticsParameters parameters;
    if (!placement.empty()) parameters["placement"] = placement;
    m_analytics->CustomEvent(eventName, parameters, AnalyticsType::Amplitude, true);
}

void AbstractAdManager::OnAdFailedEvent(const std::string& eventName, const std::string& errorCode,
                                        const std::string& placement) {
    if (!m_analytics) return;
    AnalyticsParameters parameters;
    parameters["fail_reason"] = errorCode;
    if (!placement.empty()) parameters["placement"] = placement;
    m_analytics->CustomEvent(eventName, parameters, AnalyticsType::Amplitude, true);
}

void AbstractAdManager::TryShowRewardedVideo(Action closedCommonAction, Action finishedSuccessAction,
                                             Action canceledAction, ErrorAction errorAction,
                                             const std::string& placement) {
    if (!m_adsStateChecker || !m_adsStateChecker->IsAdsAvailable(placement)) {
        // The caller's own errorAction runs here, not a wrapped one: the gate may have refused
        // because another ad is showing, and RewardVideoCallback would clear that ad's mark.
        Call(errorAction, std::string("-1"));
        return;
    }
    m_adsStateChecker->SetIsUnderShowing(true);
    auto gate = m_adsStateChecker;
    // The wrappers free the gate before the caller's code runs, so that code meets an up-to-date
    // gate. They hold the gate by shared_ptr, which keeps it alive as long as a callback is
    // stored.
    Action closed = [gate, closedCommonAction] {
        gate->RewardVideoCallback();
        Call(closedCommonAction);
    };
    Action success = [gate, finishedSuccessAction] {
        gate->RewardVideoCallback();
        Call(finishedSuccessAction);
    };
    ErrorAction error = [gate, errorAction](const std::string& code) {
        gate->RewardVideoCallback();
        Call(errorAction, code);
    };
    if (IsSkipRewardedVideo()) {
        engine::Log::Warning("WARNING: Rewarded ad skipped. Switch it back in the developer options console.");
        // Same order as a real ad: the reward comes first, then the close.
        success();
        closed();
        return;
    }
    if (IsRewardedVideoReady()) {
        m_placement = placement;
        m_onRewardedVideoAdClosedCommonAction = std::move(closed);
        m_onRewardedVideoAdFinishedSuccessAction = std::move(success);
        // Stored without a wrapper because RewardedVideoAdClosedEvent runs the closed action,
        // which frees the gate, before this one.
        m_onRewardedVideoAdCanceledAction = std::move(canceledAction);
        m_onRewardedVideoAdErrorAction = std::move(error);
        SendEvent("ad_rewarded_start", placement);
        ShowRewardedVideo();
        return;
    }
    // The gate was marked as showing above, so the wrapped error has to run to free it; otherwise
    // the mark would stay set with no ad on screen.
    error("-1");
    OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
}

void AbstractAdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    EventRewardedVideoAvailabilityChanged.Raise(available);
}

void AbstractAdManager::RewardedVideoAdOpenedEvent() {
    EventRewardedVideoAdStarted.Raise();
    // Reset for each ad, so a reward from the previous one cannot hide a cancel of this one.
    m_rewardedVideoAdRewarded = false;
}

void AbstractAdManager::RewardedVideoAdClickedEvent() { EventRewardedVideoAdClicked.Raise(); }

void AbstractAdManager::RewardedVideoAdRewardedEvent() {
    m_rewardedVideoAdRewarded = true;
    SendEvent("ad_rewarded_show", m_placement);
    // std::exchange empties the member before the call. A repeated SDK callback then runs nothing,
    // and a callback that starts another ad can store new actions without having them wiped
    // afterwards.
    Call(std::exchange(m_onRewardedVideoAdFinishedSuccessAction, nullptr));
    EventRewardedVideoAdRewarded.Raise();
}

void AbstractAdManager::RewardedVideoAdClosedEvent() {
    // A rewarded video also starts the interstitial wait, so an interstitial does not follow
    // straight after it.
    CoolDownInterstitial();
    Call(std::exchange(m_onRewardedVideoAdClosedCommonAction, nullptr));
    EventRewardedVideoAdClosed.Raise();
    // Closing without an earlier reward counts as a cancel, so the adapter must report the reward
    // before the close.
    if (!m_rewardedVideoAdRewarded) {
        SendEvent("ad_rewarded_cancel", m_placement);
        Call(std::exchange(m_onRewardedVideoAdCanceledAction, nullptr));
        EventRewardedVideoAdCanceled.Raise();
    }
}

void AbstractAdManager::RewardedVideoAdShowFailedEvent(const std::string& errorCode) {
    OnAdFailedEvent("ad_rewarded_fail", errorCode, m_placement);
    Call(std::exchange(m_onRewardedVideoAdErrorAction, nullptr), errorCode);
    EventRewardedVideoAdShowFailed.Raise();
}

bool AbstractAdManager::ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement) {
    // Sent before any check, so it counts requests, including those skipped or refused below.
    if (m_adsConfig && m_adsConfig->EnabledInterNeededEvent()) SendEvent("ad_interstitial_needed", placement);
    if (IsSkipInterstitial()) {
        engine::Log::Warning("WARNING: Interstitial skipped. Switch it back in the developer options console.");
        // A skipped ad counts as closed for the caller, so its flow goes on, although the result
        // is false.
        Call(onClosed);
        return false;
    }
    if (m_isInterstitialCooldown) {
        engine::Log::Info("Interstitial Cooldown");
        return false;
    }
    if (IsInterstitialReady()) {
        // Stored before OnShowInterstitial, because an adapter could report back from inside that
        // call.
        m_placement = placement;
        m_onInterstitialAdClosedCommonAction = std::move(onClosed);
        m_onInterstitialAdErrorAction = std::move(onError);
        SendEvent("ad_interstitial_start", placement);
        OnShowInterstitial();
        return true;
    }
    engine::Log::Info("!IsInterstitialReady()");
    OnAdFailedEvent("ad_interstitial_fail", "Interstitial is not ready", placement);
    return false;
}

// Starts the wait, or starts it afresh when one is already running.
void AbstractAdManager::CoolDownInterstitial() {
    m_isInterstitialCooldown = true;
    // Without this, an older timer would end the new wait early: with 30 s, closes at 0 s and 20 s
    // would unblock at 30 s instead of 50 s.
    m_interCooldown.Dispose();
    // The fallbacks used without a config, here and for the reloads, repeat the defaults in
    // AbstractAdConfig; keep them equal.
    const float seconds = m_adsConfig ? m_adsConfig->InterstitialTimeout() : 30.f;
    m_interCooldown = engine::rx::Timer(seconds).Subscribe([this](const int64_t&) { m_isInterstitialCooldown = false; });
}

void AbstractAdManager::StopInterstitialCooldown() {
    m_isInterstitialCooldown = false;
    // Clearing the flag alone would leave a timer that has nothing more to do.
    m_interCooldown.Dispose();
}

void AbstractAdManager::InterstitialAdClosedEvent() {
    // The cooldown starts before the caller's callback, so an interstitial requested from inside
    // it is refused unless the wait is stopped first.
    CoolDownInterstitial();
    Call(std::exchange(m_onInterstitialAdClosedCommonAction, nullptr));
    SendEvent("ad_interstitial_show", m_placement);
    EventInterstitialAdClosed.Raise();
    // Fetches the next ad right away, so that it can be ready when the cooldown ends.
    LoadInterstitial();
}

// No cooldown here, since no ad was seen; the next load starts at once, after the listeners and
// the caller have been told.
void AbstractAdManager::InterstitialAdShowFailedEvent(const std::string& errorCode) {
    OnAdFailedEvent("ad_interstitial_fail", errorCode, m_placement);
    EventInterstitialAdShowFailed.Raise();
    Call(std::exchange(m_onInterstitialAdErrorAction, nullptr), errorCode);
    LoadInterstitial();
}

// A successful load gives the next run of failures its full number of retries.
void AbstractAdManager::InterstitialAdReadyEvent() { m_interstitialReloadAttempts = 0; }

void AbstractAdManager::InterstitialAdClickedEvent() { EventInterstitialAdClicked.Raise(); }

void AbstractAdManager::InterstitialAdLoadFailedEvent() {
    EventInterstitialAdLoadFailed.Raise();
    const int maxAttempts = m_adsConfig ? m_adsConfig->IntersitialReloadMaxAttempts() : 100;
    // The count rises when the timer fires, not when a load fails. With a limit of 2, the first
    // failure sees 0 and the second sees 1, and both schedule a reload; the third sees 2 and
    // stops.
    if (m_interstitialReloadAttempts >= maxAttempts) {
        engine::Log::Info("Max interstitial reload attempts reached");
        return;
    }
    // Keeps a single reload pending; two failures in a row would otherwise lead to two loads.
    m_interReload.Dispose();
    const float seconds = m_adsConfig ? static_cast<float>(m_adsConfig->InterstitialReloadTimeoutSec()) : 5.f;
    m_interReload = engine::rx::Timer(seconds).Subscribe([this](const int64_t&) {
        ++m_interstitialReloadAttempts;
        LoadInterstitial();
    });
}

// Returns true only if a loaded banner was shown. Otherwise it starts a load, and
// BannerAdLoadedEvent later sets the flag without showing anything, so the banner appears on a
// further call or by the adapter's doing.
bool AbstractAdManager::DisplayBanner() {
    if (m_isBannerLoaded) {
        ShowBanner();
        return true;
    }
    LoadBanner();
    return false;
}

void AbstractAdManager::BannerAdLoadedEvent() {
    m_isBannerLoaded = true;
    EventBannerLoaded.Raise();
}

void AbstractAdManager::BannerAdLoadFailedEvent(const std::string& errorCode) {
    OnAdFailedEvent("ad_banner_fail", errorCode, "");
}

}  // namespace Orvik::Core::Ads
