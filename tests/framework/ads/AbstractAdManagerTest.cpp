#include "AdsFixture.h"

#include "engine/core/Log.h"

using namespace adstest;
using Names = std::vector<std::string>;

namespace {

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
    EXPECT_EQ(analytics->Names(), (Names{"ad_rewarded_start", "ad_rewarded_show"}));
    EXPECT_EQ(analytics->events[0].parameters.at("placement"), "revive");
    EXPECT_TRUE(ads->IsInterstitialCooldown()) << "a closed full-screen ad starts the waiting time";
}

TEST_F(AdsTest, CloseWithoutRewardCancels) {
    Outcome o;
    Request(*ads, o);
    ads->RewardedVideoAdOpenedEvent();
    ads->RewardedVideoAdClosedEvent();
    EXPECT_EQ(o.Order, "cx");
    EXPECT_EQ(analytics->Names(), (Names{"ad_rewarded_start", "ad_rewarded_cancel"}));
}

TEST_F(AdsTest, GateRefusesWhileShowingAndWithinHalfASecond) {
    Outcome first, second, third, fourth;
    Request(*ads, first);
    Request(*ads, second);
    EXPECT_EQ(second.errors, (Names{"-1"}));
    ads->RewardedVideoAdRewardedEvent();
    ads->RewardedVideoAdClosedEvent();
    analytics->events.clear();
    clock.Advance(0.3);
    Request(*ads, third);
    EXPECT_EQ(third.errors, (Names{"-1"})) << "within 0.5 s of the last show";
    EXPECT_TRUE(analytics->events.empty()) << "the gate's refusals send nothing";
    clock.Advance(0.3);
    Request(*ads, fourth);
    EXPECT_TRUE(fourth.errors.empty());
    EXPECT_EQ(ads->rewardedShows, 2);
}

TEST_F(AdsTest, NoRewardedLoadedSendsOneFailAndErrorMinusOne) {
    ads->rewardedReady = false;
    Outcome o;
    Request(*ads, o, "skip");
    EXPECT_EQ(o.errors, (Names{"-1"}));
    ASSERT_EQ(analytics->Names(), (Names{"ad_rewarded_fail"}));
    auto& p = analytics->events[0].parameters;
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
    EXPECT_EQ(analytics->events.back().parameters.at("fail_reason"), "42");
    EXPECT_FALSE(gate->IsUnderShowing);
}

TEST_F(AdsTest, EmptyPlacementSendsNoPlacementParameter) {
    Outcome o;
    Request(*ads, o, "");
    EXPECT_TRUE(analytics->events.at(0).parameters.empty());
}

TEST_F(AdsTest, InterstitialWaitsAfterAnyCloseUntilTimeoutOrStop) {
    engine::ScopedLogCapture log;
    int closed = 0;
    EXPECT_TRUE(ads->ShowInterstitial([&] { ++closed; }, nullptr, "game")) << "no waiting time at creation";
    ads->InterstitialAdClosedEvent();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->interstitialLoads, 1);
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Interstitial Cooldown"));
    Wait(29.f);
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    Wait(1.5f);
    EXPECT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game")) << "the 30 s waiting time has run out";
    ads->InterstitialAdClosedEvent();
    ads->StopInterstitialCooldown();
    EXPECT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    EXPECT_EQ(analytics->Names(), (Names{"ad_interstitial_start", "ad_interstitial_show", "ad_interstitial_start",
                                         "ad_interstitial_show", "ad_interstitial_start"}));
}

TEST_F(AdsTest, InterstitialNotReadySendsFailAndNeededEventWhenEnabled) {
    config->m_enabledInterNeededEvent = true;
    ads->interstitialReady = false;
    bool errored = false;
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, [&](const std::string&) { errored = true; }, "game"));
    EXPECT_FALSE(errored) << "the error callback is not called when nothing is ready";
    EXPECT_EQ(analytics->Names(), (Names{"ad_interstitial_needed", "ad_interstitial_fail"}));
}

TEST_F(AdsTest, ReloadStopsAfterMaxAttemptsUntilALoadSucceeds) {
    config->m_interstitialReloadMaxAttempts = 3;
    config->m_interstitialReloadTimeoutSec = 1;
    for (int i = 0; i < 3; ++i) {
        ads->InterstitialAdLoadFailedEvent();
        Wait(1.2f);
    }
    EXPECT_EQ(ads->interstitialLoads, 3);
    engine::ScopedLogCapture log;
    ads->InterstitialAdLoadFailedEvent();
    Wait(2.f);
    EXPECT_EQ(ads->interstitialLoads, 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Max interstitial reload attempts reached"));
    ads->InterstitialAdReadyEvent();
    ads->InterstitialAdLoadFailedEvent();
    Wait(1.2f);
    EXPECT_EQ(ads->interstitialLoads, 4);
}

TEST_F(AdsTest, DisplayBannerBeforeLoadStartsALoad) {
    EXPECT_FALSE(ads->DisplayBanner());
    EXPECT_EQ(ads->bannerLoads, 1);
    ads->BannerAdLoadedEvent();
    EXPECT_TRUE(ads->DisplayBanner());
}

TEST(AdConfigRemoteFields, KeysAndParsing) {
    Orvik::Core::Ads::AbstractAdConfig config;
    EXPECT_TRUE(config.SetJsonToConfig("interstitial_timeout", "12.5"));
    EXPECT_TRUE(config.SetJsonToConfig("banner_position", "Top"));
    EXPECT_FALSE(config.SetJsonToConfig("banner_position", "top"));
    EXPECT_TRUE(config.SetJsonToConfig("interstitial_reload_max_attempts", " 7 "));
    EXPECT_FLOAT_EQ(config.InterstitialTimeout(), 12.5f);
    EXPECT_EQ(config.GetBannerPosition(), Orvik::Core::Ads::BannerPosition::Top);
    EXPECT_EQ(config.IntersitialReloadMaxAttempts(), 7);
    EXPECT_EQ(config.GetRemoteFields().size(), 8u);
}
