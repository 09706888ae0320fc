/*
 * Builds a real ad manager, config and gate around an adapter and an analytics service that only
 * record. The scripted adapter counts loads and shows, answers readiness from plain flags and
 * makes the base class's SDK callbacks public, so a test can decide when an ad opens, pays out,
 * closes or fails. Results reach the test by three ways: the recorded analytics events, an Outcome
 * filled by the game's callbacks and an EventLog subscribed to the manager's events. Nothing is
 * answered automatically, so a request stays open until the test calls the matching callback.
 */
#pragma once

#include "engine/core/Engine.h"
#include "framework/ads/AbstractAdConfig.h"
#include "framework/ads/AbstractAdManager.h"
#include "framework/ads/AdsStateChecker.h"
#include "framework/analytics/IAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace adstest {

using namespace Orvik::Core;

struct SentEvent {
    std::string name;
    Platform::Analytics::AnalyticsParameters parameters;
};

class RecordingAnalytics : public Platform::Interfaces::IAnalytics {
public:
    const std::vector<ParametersFillerFn>& ParametersFiller() const override { return fillers_; }
    // The type and the flag are dropped, so tests cannot check them here.
    void CustomEvent(const std::string& name, const Parameters& parameters, Platform::Analytics::AnalyticsType,
                     bool) override {
        events.push_back({name, parameters});
    }
    void CustomEvent(const Platform::Analytics::AnalyticsEvent& e, Platform::Analytics::AnalyticsType type,
                     bool track) override {
        Parameters p;
        // Flattens the event object into the plain form and passes it on, so both ways of sending
        // end up in the same list. A key that occurs twice keeps its last value.
        for (auto& [k, v] : e.Parameters()) p[k] = v;
        CustomEvent(e.Name(), p, type, track);
    }
    void OnShareAnalyticsDataValueSet(Platform::Analytics::AnalyticsStatus) override {}

    // The names alone, in sending order, so a test can compare a whole sequence and also notice an
    // extra event.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.name);
        return out;
    }
    std::vector<SentEvent> events;

private:
    std::vector<ParametersFillerFn> fillers_;
};

// An adapter whose SDK the test plays by hand.
class ScriptedAdManager : public Ads::AbstractAdManager {
public:
    std::string AdSystemName() const override { return "Scripted"; }
    void HideBanner() override {}

    // Read each time the manager asks for readiness, so a test may change them between requests.
    // Both start as ready.
    bool rewardedReady = true;
    bool interstitialReady = true;
    int rewardedShows = 0;
    int interstitialShows = 0;
    int interstitialLoads = 0;
    int bannerLoads = 0;

    using AbstractAdManager::BannerAdClickedEvent;
    using AbstractAdManager::BannerAdLoadedEvent;
    using AbstractAdManager::BannerAdLoadFailedEvent;
    using AbstractAdManager::CallEventInterstitialAdShowFailed;
    using AbstractAdManager::InterstitialAdClickedEvent;
    using AbstractAdManager::InterstitialAdClosedEvent;
    using AbstractAdManager::InterstitialAdLoadFailedEvent;
    using AbstractAdManager::InterstitialAdReadyEvent;
    using AbstractAdManager::InterstitialAdShowFailedEvent;
    using AbstractAdManager::RewardedVideoAdClickedEvent;
    using AbstractAdManager::RewardedVideoAdClosedEvent;
    using AbstractAdManager::RewardedVideoAdOpenedEvent;
    using AbstractAdManager::RewardedVideoAdRewardedEvent;
    using AbstractAdManager::RewardedVideoAdShowFailedEvent;
    using AbstractAdManager::RewardedVideoAvailabilityChangedEvent;

protected:
    // As an adapter does: show through the SDK after the base has raised its request event.
    void ShowRewardedVideo() override {
        AbstractAdManager::ShowRewardedVideo();
        // Counts only requests that got as far as the SDK; refused or skipped ones leave it
        // unchanged.
        ++rewardedShows;
    }
    void OnShowInterstitial() override {
        AbstractAdManager::OnShowInterstitial();
        ++interstitialShows;
    }
    void ShowBanner() override {}
    // Starting a load reports no result; the test has to call the ready or the load-failed
    // callback itself.
    void LoadInterstitial() override { ++interstitialLoads; }
    void LoadBanner() override { ++bannerLoads; }
    bool IsRewardedVideoReady() override { return rewardedReady; }
    bool IsInterstitialReady() override { return interstitialReady; }
    void OnInitialize() override {}
};

class AdsTest : public ::testing::Test {
protected:
    AdsTest() : engine(clock) {
        config = std::make_shared<Ads::AbstractAdConfig>();
        analytics = std::make_shared<RecordingAnalytics>();
        ads = std::make_shared<ScriptedAdManager>();
        // The gate gets a raw pointer to the manager and does not share its ownership, so the
        // manager must be created first and stay alive while the gate uses it.
        gate = std::make_shared<Ads::State::AdsStateChecker>(ads.get());
        // The dependencies have to be in place before Initialize.
        ads->SetDependencies(config, analytics, gate);
        ads->Initialize();
        // Runs one frame without letting time pass, so the tests start after the first step at
        // time zero.
        engine.Step(0.f);
    }
    // Runs engine frames in whole steps, so it can overshoot: 0.12 s takes three steps of 0.05 and
    // lasts 0.15 s. The small margin keeps a tiny rounding error in the sum from adding a step.
    // Limits are therefore best tested with some room, such as 29 s and 30.5 s around a limit of
    // 30.
    void Wait(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) engine.Step(step);
    }

    engine::ManualClock clock;
    engine::Engine engine;
    std::shared_ptr<Ads::AbstractAdConfig> config;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<ScriptedAdManager> ads;
    std::shared_ptr<Ads::State::AdsStateChecker> gate;
};

// Counts what the game's callbacks saw.
struct Outcome {
    int closed = 0, success = 0, canceled = 0;
    std::vector<std::string> errors;
    // One letter for each callback in the order they ran, which the counters cannot show.
    std::string Order;
};

// Writes down every ad event an IAds raises, by a short name, in order.
struct EventLog {
    explicit EventLog(Platform::Interfaces::IAds& ads) {
        // This event carries a bool, so it cannot go through Also, which takes events without
        // arguments; the value selects the name.
        subs.push_back(ads.EventRewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { names.push_back(available ? "available" : "unavailable"); }));
        Also(ads.EventRewardedVideoAdShowFailed, "rewardedShowFailed");
        Also(ads.EventRewardedVideoAdRequested, "rewardedRequested");
        Also(ads.EventRewardedVideoAdStarted, "rewardedStarted");
        Also(ads.EventRewardedVideoAdRewarded, "rewarded");
        Also(ads.EventRewardedVideoAdClicked, "rewardedClicked");
        Also(ads.EventRewardedVideoAdCanceled, "rewardedCanceled");
        Also(ads.EventRewardedVideoAdClosed, "rewardedClosed");
        Also(ads.EventInterstitialAdRequested, "interRequested");
        Also(ads.EventInterstitialAdClicked, "interClicked");
        Also(ads.EventInterstitialAdClosed, "interClosed");
        Also(ads.EventInterstitialAdShowFailed, "interShowFailed");
        Also(ads.EventBannerAdClicked, "bannerClicked");
        Also(ads.EventBannerLoaded, "bannerLoaded");
    }
    // The handler keeps the pointer to the name, not a copy, so pass a string literal or other
    // text that outlives the log. It also captures this, so the log must stay where it was built.
    void Also(engine::Event<>& event, const char* name) {
        subs.push_back(event.Subscribe([this, name] { names.push_back(name); }));
    }
    // Returns the names so far and leaves the list empty, so the next call starts afresh.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

    std::vector<std::string> names;
    std::vector<engine::Subscription> subs;
};

}  // namespace adstest
