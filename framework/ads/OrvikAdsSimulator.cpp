/*
 * Plays out a rewarded ad without an ad provider. TryShowRewardedVideo asks the gate, wraps the
 * caller's callbacks so that each one first reports back to the gate, and stores one outcome per
 * reward case. The case in the settings picks the outcome that goes to Simulate, which raises the
 * ad events around it. Without internet the outcome runs at once; otherwise a timer runs it after
 * the configured delay.
 */
#include "framework/ads/OrvikAdsSimulator.h"

#include "engine/di/Container.h"
#include "engine/motion/reactive/Streams.h"
#include "framework/ads/IAdsStateChecker.h"

namespace Modules::Core::Scripts {

OrvikAdsSimulator::OrvikAdsSimulator(std::shared_ptr<OrvikAdsSimulationConfig> config,
                                     std::shared_ptr<Orvik::Core::Ads::State::IAdsStateChecker> stateChecker)
    : m_simulationConfig(std::move(config)), m_adsStateChecker(std::move(stateChecker)) {}

// The timer's callback captures this, so a pending one has to be dropped before the members go.
OrvikAdsSimulator::~OrvikAdsSimulator() { timer_.Dispose(); }

void OrvikAdsSimulator::Inject(engine::Container& container) {
    m_simulationConfig = container.Resolve<OrvikAdsSimulationConfig>();
    m_adsStateChecker = container.Resolve<Orvik::Core::Ads::State::IAdsStateChecker>();
}

OrvikAdsSimulator::RewardCase OrvikAdsSimulator::Case() const {
    return m_simulationConfig ? m_simulationConfig->RewardCase() : RewardCase::RewardWatched;
}

bool OrvikAdsSimulator::IsRewardedVideoAvailable() { return Case() != RewardCase::NoInternet; }

void OrvikAdsSimulator::TryShowRewardedVideo(Action onClosed, Action onFinishedSuccess, Action onCancel,
                                             ErrorAction onError, const std::string& placement) {
    const bool gateOpen = m_adsStateChecker && m_adsStateChecker->IsAdsAvailable(placement);
    // A missing checker counts as a closed gate, so past this test m_adsStateChecker is not null.
    // A refused request gets "-1", raises no events and leaves the gate as it was.
    if (!gateOpen || m_isRewardShowing || Case() == RewardCase::None) {
        if (onError) onError("-1");
        return;
    }
    m_adsStateChecker->SetIsUnderShowing(true);
    // The callbacks hold their own shared pointer, so the gate they report to stays alive and
    // stays the same even if Inject swaps the member before the ad ends.
    auto gate = m_adsStateChecker;
    Action closed = [gate, onClosed] {
        gate->RewardVideoCallback();
        if (onClosed) onClosed();
    };
    Action success = [gate, onFinishedSuccess] {
        gate->RewardVideoCallback();
        if (onFinishedSuccess) onFinishedSuccess();
    };
    ErrorAction error = [gate, onError](const std::string& code) {
        gate->RewardVideoCallback();
        if (onError) onError(code);
    };
    // A canceled ad releases the gate as a closed one does; without it every later request
    // would be refused as "still showing".
    Action canceled = [gate, onCancel] {
        gate->RewardVideoCallback();
        if (onCancel) onCancel();
    };

    // Here the closed event comes before the caller's callback; the closed and canceled outcomes
    // below run the callback first and raise their events afterwards.
    RewardWatchedCallback = [this, success] {
        EventRewardedVideoAdClosed.Raise();
        success();
    };
    RewardClosedCallback = [this, closed] {
        closed();
        EventRewardedVideoAdClosed.Raise();
        EventRewardedVideoAdCanceled.Raise();
    };
    RewardCanceledCallback = [this, canceled] {
        canceled();
        EventRewardedVideoAdClosed.Raise();
        EventRewardedVideoAdCanceled.Raise();
    };
    NoInternetCallback = [error] { error("-1"); };

    switch (Case()) {
        case RewardCase::RewardWatched: Simulate(RewardWatchedCallback); break;
        case RewardCase::RewardCanceled: Simulate(RewardCanceledCallback); break;
        case RewardCase::CloseReward: Simulate(RewardClosedCallback); break;
        case RewardCase::NoInternet: Simulate(NoInternetCallback); break;
        // Already refused above; listed so that the switch covers the whole enum.
        case RewardCase::None: break;
    }
}

void OrvikAdsSimulator::Simulate(Action outcome) {
    const bool noInternet = Case() == RewardCase::NoInternet;
    EventRewardedVideoAvailabilityChanged.Raise(!noInternet);
    EventRewardedVideoAdRequested.Raise();
    // No timer starts and m_isRewardShowing stays false, so the caller's error callback has run by
    // the time TryShowRewardedVideo returns.
    if (noInternet) {
        EventRewardedVideoAdShowFailed.Raise();
        outcome();
        return;
    }
    EventRewardedVideoAdStarted.Raise();
    m_isRewardShowing = true;
    const float delay = m_simulationConfig ? m_simulationConfig->DelayToEndAds() : 0.3f;
    timer_.Dispose();
    // The lambda owns a copy of the outcome, so assigning the public callback members anew does
    // not change an ad that is already running.
    timer_ = engine::rx::Timer(delay).Subscribe([this, outcome](const int64_t&) {
        EventRewardedVideoAdRewarded.Raise();
        outcome();
        m_isRewardShowing = false;
    });
}

// Calls onClosed before returning, so a caller that waits for the close can go on. The error
// callback and the placement are ignored.
bool OrvikAdsSimulator::ShowInterstitial(Action onClosed, ErrorAction, const std::string&) {
    if (onClosed) onClosed();
    return false;
}

}  // namespace Modules::Core::Scripts
