/*
 * Tests the ad manager's rules by playing the ad SDK by hand: a test requests an ad, calls the
 * callbacks an SDK would call, and checks the game's callbacks, the analytics events and the load
 * and show counters. The rewarded tests cover the gate, which refuses a request while an ad is
 * showing and for half a second after. The interstitial tests cover the waiting time between ads
 * and the limited reloads after failed loads. Time moves only when a test advances the clock or
 * steps the engine, so the limits can be checked from both sides.
 */
#include "AdsFixture.h"

#include "engine/core/Log.h"

#include <functional>
#include <iterator>

using namespace adstest;
using Names = std::vector<std::string>;

namespace {

// Records each callback in the outcome: closed, success and canceled add c, s or x to Order, while
// errors go to their own list. The callbacks hold the outcome by reference, so it must live until
// the ad has ended.
void Request(ScriptedAdManager& ads, Outcome& o, const std::string& placement = "revive") {
    ads.TryShowRewardedVideo([&] { ++o.closed; o.Order += "c"; }, [&] { ++o.success; o.Order += "s"; },
                             [&] { ++o.canceled; o.Order += "x"; }, [&](const std::string& e) { o.errors.push_back(e); },
                             placement);
}

}  // namespace

TEST_F(AdsTest, RewardBeforeCloseRunsSuccessThenClosedAndNoCancel) {
    Outcome o;
    Request(*ads, o);
    EXPECT_EQ(ads->rewardedShows, 1);
    ads->RewardedVideoAdOpenedEvent();
    ads->RewardedVideoAdRewardedEvent();
    ads->RewardedVideoAdClosedEvent();
    EXPECT_EQ(o.Order, "sc");
    // The start event is sent by the request; an ad that was watched to its reward adds the show
    // event.
    EXPECT_EQ(analytics->Names(), (Names{"ad_rewarded_start", "ad_rewarded_show"}));
    EXPECT_EQ(analytics->events[0].parameters.at("placement"), "revive");
    EXPECT_TRUE(ads->IsInterstitialCooldown()) << "a closed full-screen ad starts the waiting time";
}

TEST_F(AdsTest, CloseWithoutRewardCancels) {
    Outcome o;
    Request(*ads, o);
    ads->RewardedVideoAdOpenedEvent();
    ads->RewardedVideoAdClosedEvent();
    // Without a reward closed runs first and cancel after it, whereas with a reward closed comes
    // last.
    EXPECT_EQ(o.Order, "cx");
    EXPECT_EQ(analytics->Names(), (Names{"ad_rewarded_start", "ad_rewarded_cancel"}));
}

TEST_F(AdsTest, GateRefusesWhileShowingAndWithinHalfASecond) {
    Outcome first, second, third, fourth;
    Request(*ads, first);
    // The first ad has not been closed yet, so the gate still counts it as showing.
    Request(*ads, second);
    EXPECT_EQ(second.errors, (Names{"-1"}));
    ads->RewardedVideoAdRewardedEvent();
    ads->RewardedVideoAdClosedEvent();
    // Drops what the first ad sent, so that the check for an empty list below covers the third
    // request alone.
    analytics->events.clear();
    clock.Advance(0.3);
    Request(*ads, third);
    EXPECT_EQ(third.errors, (Names{"-1"})) << "within 0.5 s of the last show";
    EXPECT_TRUE(analytics->events.empty()) << "the gate's refusals send nothing";
    clock.Advance(0.3);
    Request(*ads, fourth);
    // 0.6 s after the first ad closed but only 0.3 s after the refusal, so a refused request does
    // not restart the half second.
    EXPECT_TRUE(fourth.errors.empty());
    EXPECT_EQ(ads->rewardedShows, 2);
}

TEST_F(AdsTest, NoRewardedLoadedSendsOneFailAndErrorMinusOne) {
    ads->rewardedReady = false;
    Outcome o;
    Request(*ads, o, "skip");
    // The code is the same one the gate's refusal gives, but here an analytics event goes out as
    // well.
    EXPECT_EQ(o.errors, (Names{"-1"}));
    ASSERT_EQ(analytics->Names(), (Names{"ad_rewarded_fail"}));
    auto& p = analytics->events[0].parameters;
    // Asserted before begin() is read, and it shows that nothing besides the reason and the
    // placement is sent.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p.begin()->first, "fail_reason") << "fail_reason comes first";
    EXPECT_EQ(p.at("fail_reason"), "RewardedVideo is not ready");
    EXPECT_EQ(p.at("placement"), "skip");
}

TEST_F(AdsTest, ShowFailurePassesTheErrorCodeAndReleasesTheGate) {
    Outcome o;
    Request(*ads, o);
    ads->RewardedVideoAdShowFailedEvent("42");
    EXPECT_EQ(o.errors, (Names{"42"}));
    // The request had already sent its start event, so the failure is the last entry, not the
    // first.
    EXPECT_EQ(analytics->events.back().parameters.at("fail_reason"), "42");
    EXPECT_FALSE(gate->IsUnderShowing);
}

TEST_F(AdsTest, EmptyPlacementSendsNoPlacementParameter) {
    Outcome o;
    Request(*ads, o, "");
    // at(0) throws when the list is empty, so this also requires that the start event is still
    // sent.
    EXPECT_TRUE(analytics->events.at(0).parameters.empty());
}

TEST_F(AdsTest, InterstitialWaitsAfterAnyCloseUntilTimeoutOrStop) {
    engine::ScopedLogCapture log;
    int closed = 0;
    // Either callback may be null, as the calls below also show.
    EXPECT_TRUE(ads->ShowInterstitial([&] { ++closed; }, nullptr, "game")) << "no waiting time at creation";
    ads->InterstitialAdClosedEvent();
    EXPECT_EQ(closed, 1);
    // Closing an interstitial starts the load of the next one.
    EXPECT_EQ(ads->interstitialLoads, 1);
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Interstitial Cooldown"));
    // The refused attempts neither restart the wait nor send an event. 29 s is still inside the 30
    // s, and the further 1.5 s makes 30.5.
    Wait(29.f);
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    Wait(1.5f);
    EXPECT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game")) << "the 30 s waiting time has run out";
    ads->InterstitialAdClosedEvent();
    ads->StopInterstitialCooldown();
    EXPECT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    // Each accepted call sends start and each close sends show. The third ad is not closed here,
    // so the list ends with a start.
    EXPECT_EQ(analytics->Names(), (Names{"ad_interstitial_start", "ad_interstitial_show", "ad_interstitial_start",
                                         "ad_interstitial_show", "ad_interstitial_start"}));
}

TEST_F(AdsTest, InterstitialNotReadySendsFailAndNeededEventWhenEnabled) {
    config->m_enabledInterNeededEvent = true;
    ads->interstitialReady = false;
    bool errored = false;
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, [&](const std::string&) { errored = true; }, "game"));
    EXPECT_FALSE(errored) << "the error callback is not called when nothing is ready";
    // The needed event goes out before readiness is checked, so it comes even when there is
    // nothing to show.
    EXPECT_EQ(analytics->Names(), (Names{"ad_interstitial_needed", "ad_interstitial_fail"}));
}

TEST_F(AdsTest, ReloadStopsAfterMaxAttemptsUntilALoadSucceeds) {
    config->m_interstitialReloadMaxAttempts = 3;
    config->m_interstitialReloadTimeoutSec = 1;
    // A failed load starts a new one after the 1 s timeout, and 1.2 s is enough for it to run.
    // Three failures thus give three loads.
    for (int i = 0; i < 3; ++i) {
        ads->InterstitialAdLoadFailedEvent();
        Wait(1.2f);
    }
    EXPECT_EQ(ads->interstitialLoads, 3);
    engine::ScopedLogCapture log;
    ads->InterstitialAdLoadFailedEvent();
    // Twice the reload timeout, so a fourth load that was merely late would show up here.
    Wait(2.f);
    EXPECT_EQ(ads->interstitialLoads, 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Max interstitial reload attempts reached"));
    // A load that succeeds resets the count of attempts, so the next failure may reload again and
    // brings the total to 4.
    ads->InterstitialAdReadyEvent();
    ads->InterstitialAdLoadFailedEvent();
    Wait(1.2f);
    EXPECT_EQ(ads->interstitialLoads, 4);
}

TEST_F(AdsTest, DisplayBannerBeforeLoadStartsALoad) {
    // The call returns false because nothing is on screen yet, but it starts the load; it succeeds
    // once the banner has been reported as loaded.
    EXPECT_FALSE(ads->DisplayBanner());
    EXPECT_EQ(ads->bannerLoads, 1);
    ads->BannerAdLoadedEvent();
    EXPECT_TRUE(ads->DisplayBanner());
}

TEST(AdConfigRemoteFields, EveryKeySetsItsField) {
    using Orvik::Core::Ads::AbstractAdConfig;
    using Orvik::Core::Ads::BannerPosition;
    AbstractAdConfig config;
    struct Case {
        const char* key;
        const char* value;
        // Must be false for the default config and true after the value is set, so each row needs
        // a value that differs from its field's default.
        std::function<bool(const AbstractAdConfig&)> holds;
    };
    const Case cases[] = {
        {"interstitial_timeout", "12.5", [](auto& c) { return c.InterstitialTimeout() == 12.5f; }},
        {"ads_inter_load_timeout", "4", [](auto& c) { return c.AdsInterLoadTimeout() == 4.f; }},
        {"ads_banner_load_timeout", "6.5", [](auto& c) { return c.AdsBannerLoadTimeout() == 6.5f; }},
        {"enabled_inter_needed_event", "true", [](auto& c) { return c.EnabledInterNeededEvent(); }},
        {"interstitial_reload_timeout", "9", [](auto& c) { return c.InterstitialReloadTimeoutSec() == 9; }},
        {"interstitial_reload_max_attempts", " 7 ", [](auto& c) { return c.IntersitialReloadMaxAttempts() == 7; }},
        {"enable_banner_on_start", "true", [](auto& c) { return c.EnableBannerOnStart(); }},
        {"banner_position", "Top", [](auto& c) { return c.GetBannerPosition() == BannerPosition::Top; }},
    };
    // A remote field added without a row in the table fails here.
    EXPECT_EQ(config.GetRemoteFields().size(), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_FALSE(c.holds(config)) << c.key << " starts at its default";
        EXPECT_TRUE(config.SetJsonToConfig(c.key, c.value)) << c.key;
        EXPECT_TRUE(c.holds(config)) << c.key;
    }
    EXPECT_FALSE(config.SetJsonToConfig("banner_position", "top")) << "enum members by exact name";
    // The rejected value leaves the one set by the table in place.
    EXPECT_EQ(config.GetBannerPosition(), BannerPosition::Top);
}

TEST_F(AdsTest, EveryAdapterCallbackRaisesItsEvent) {
    EventLog events(*ads);
    // The recorder's constructor does not subscribe to this event, so it is added by hand.
    events.Also(ads->EventInterstitialAdLoadFailed, "interLoadFailed");
    ads->RewardedVideoAvailabilityChangedEvent(true);
    ads->RewardedVideoAvailabilityChangedEvent(false);
    // Take empties the list, so each check sees only the events raised since the one before.
    EXPECT_EQ(events.Take(), (Names{"available", "unavailable"}));

    Outcome watched;
    Request(*ads, watched);
    ads->RewardedVideoAdOpenedEvent();
    ads->RewardedVideoAdClickedEvent();
    ads->RewardedVideoAdRewardedEvent();
    ads->RewardedVideoAdClosedEvent();
    EXPECT_EQ(events.Take(), (Names{"rewardedRequested", "rewardedStarted", "rewardedClicked", "rewarded", "rewardedClosed"}));

    // Gets past the gate's half second; without it the next request would be refused and raise no
    // events.
    clock.Advance(0.6);
    Outcome canceled;
    Request(*ads, canceled);
    ads->RewardedVideoAdOpenedEvent();
    ads->RewardedVideoAdClosedEvent();
    EXPECT_EQ(events.Take(), (Names{"rewardedRequested", "rewardedStarted", "rewardedClosed", "rewardedCanceled"}));

    clock.Advance(0.6);
    Outcome failed;
    Request(*ads, failed);
    ads->RewardedVideoAdShowFailedEvent("3");
    EXPECT_EQ(events.Take(), (Names{"rewardedRequested", "rewardedShowFailed"}));

    // The rewarded ads closed above started the interstitial waiting time, which would refuse this
    // call.
    ads->StopInterstitialCooldown();
    ASSERT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "level_end"));
    ads->InterstitialAdClickedEvent();
    ads->InterstitialAdClosedEvent();
    ads->StopInterstitialCooldown();
    ASSERT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "level_end"));
    ads->InterstitialAdShowFailedEvent("9");
    ads->InterstitialAdLoadFailedEvent();
    EXPECT_EQ(events.Take(), (Names{"interRequested", "interClicked", "interClosed", "interRequested", "interShowFailed",
                                    "interLoadFailed"}));

    analytics->events.clear();
    ads->CallEventInterstitialAdShowFailed();
    ads->BannerAdLoadedEvent();
    ads->BannerAdClickedEvent();
    EXPECT_EQ(events.Take(), (Names{"interShowFailed", "bannerLoaded", "bannerClicked"}));
    EXPECT_TRUE(analytics->events.empty()) << "raising the show-failed event alone sends nothing";
    EXPECT_TRUE(ads->IsBannerLoaded());
}

TEST_F(AdsTest, SkipSwitchesEndTheRequestAtOnceWithAWarning) {
    engine::ScopedLogCapture log;
    ads->SetIsSkipRewardedVideo(true);
    Outcome o;
    Request(*ads, o);
    EXPECT_EQ(o.Order, "sc") << "success, then closed";
    EXPECT_EQ(o.canceled, 0);
    EXPECT_TRUE(o.errors.empty());
    EXPECT_EQ(ads->rewardedShows, 0) << "nothing is shown";
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "WARNING: Rewarded ad skipped."));
    EXPECT_FALSE(gate->IsUnderShowing) << "the gate is released";
    // Skipping is still switched on, yet this request gets the error: the gate is asked before the
    // skip switch.
    Outcome tooSoon;
    Request(*ads, tooSoon);
    EXPECT_EQ(tooSoon.errors, (Names{"-1"})) << "and stamped: the next request waits 0.5 s";

    config->m_enabledInterNeededEvent = true;
    ads->SetIsSkipInterstitial(true);
    int closed = 0;
    bool errored = false;
    // Returns false since nothing was shown, but the closed callback still runs so the game can go
    // on.
    EXPECT_FALSE(ads->ShowInterstitial([&] { ++closed; }, [&](const std::string&) { errored = true; }, "game"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(errored);
    EXPECT_EQ(ads->interstitialShows, 0);
    EXPECT_FALSE(ads->IsInterstitialCooldown()) << "no waiting time starts";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "WARNING: Interstitial skipped."));
    EXPECT_EQ(analytics->Names(), (Names{"ad_interstitial_needed"})) << "the needed event still goes first";
}

TEST_F(AdsTest, InterstitialShowFailurePassesTheCodeOnceAndReloads) {
    int closed = 0;
    std::vector<std::string> errors;
    ASSERT_TRUE(ads->ShowInterstitial([&] { ++closed; }, [&](const std::string& e) { errors.push_back(e); }, "level_end"));
    analytics->events.clear();
    ads->InterstitialAdShowFailedEvent("7");
    EXPECT_EQ(errors, (Names{"7"}));
    // A failed show calls the error function alone, not the closed one.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(ads->interstitialLoads, 1);
    ASSERT_EQ(analytics->Names(), (Names{"ad_interstitial_fail"}));
    EXPECT_EQ(analytics->events[0].parameters.at("fail_reason"), "7");
    EXPECT_EQ(analytics->events[0].parameters.at("placement"), "level_end");
    ads->InterstitialAdShowFailedEvent("8");
    EXPECT_EQ(errors, (Names{"7"})) << "the pending error function was cleared";
    // With no callback left to call, the second failure still starts a load.
    EXPECT_EQ(ads->interstitialLoads, 2);
}

TEST_F(AdsTest, BannerLoadFailureSendsItsReasonWithoutAPlacement) {
    Outcome o;
    Request(*ads, o, "revive");  // leaves a stored placement behind
    analytics->events.clear();
    ads->BannerAdLoadFailedEvent("no_fill");
    ASSERT_EQ(analytics->Names(), (Names{"ad_banner_fail"}));
    const auto& p = analytics->events[0].parameters;
    // One parameter only: the placement stored by the rewarded request must not end up in the
    // banner's event.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p.at("fail_reason"), "no_fill");
    EXPECT_FALSE(ads->IsBannerLoaded());
}

TEST_F(AdsTest, ClearInterstitialTimerStartsTheWaitingTimeAnewWithTheTimeoutThenInForce) {
    // No waiting time runs at creation, so this call does not just clear something: it starts a
    // full wait.
    ads->ClearInterstitialTimer();
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game")) << "the waiting time runs from the call";
    Wait(20.f);
    ads->ClearInterstitialTimer();
    Wait(29.f);
    // If the second call had not restarted the wait, it would have ended 30 s after the first and
    // this ad would show.
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game")) << "49 s after the first call, 29 s after the second";
    Wait(1.5f);
    EXPECT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game"));

    // The wait takes its length when it starts: refused at 4.5 s and allowed at 5.5 s, it follows
    // the 5 and not the 60 set afterwards. The ad shown just above is not closed, so no other wait
    // has started.
    config->m_interstitialTimeout = 5.f;
    ads->ClearInterstitialTimer();
    config->m_interstitialTimeout = 60.f;  // a later change does not touch the running wait
    Wait(4.5f);
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    Wait(1.f);
    EXPECT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game"));
}
