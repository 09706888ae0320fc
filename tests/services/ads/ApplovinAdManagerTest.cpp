/*
 * Drives the ad adapter through loading, showing, failing and consent, and checks the callbacks,
 * analytics events, revenue calls and SDK counters that result. A test usually changes the SDK's
 * settings or the config, calls StartLoaded, asks for an ad and lets Wait play out the delays.
 * Settings that affect the first load must be changed before StartLoaded, since that load happens
 * inside it. Event lists are compared in order, because the sequence of the funnel is part of what
 * is promised.
 */
#include "AdapterFixture.h"

#include <cmath>

using namespace adaptertest;

namespace {

// Every callback appends its name to one list, so a check covers which callbacks ran, how often
// and in what order.
struct Outcome {
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(AdapterTest, ARewardedAdSendsItsFunnelAndRevenueAndLoadsTheNextOne) {
    StartLoaded();
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    Outcome outcome;
    ads->TryShowRewardedVideo([&] { outcome.calls.push_back("closed"); }, [&] { outcome.calls.push_back("success"); },
                              [&] { outcome.calls.push_back("canceled"); },
                              [&](const std::string& e) { outcome.calls.push_back("error " + e); }, "revive");
    // Long enough for the 0.5 s ad and the 0.1 s load that follows its close.
    Wait(1.0);
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"success", "closed"}));
    // The later checks use positions in this list: 1 is the impression, 2 the detailed show event
    // and 4 the end of the funnel.
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"ad_rewarded_start", "ad_impression", "ad_impression_show_max",
                                                            "max_ad_impression", "ad_rewarded_show"}));
    const auto& impression = analytics->events[1];
    EXPECT_EQ(impression.flags, AnalyticsType::Firebase);
    EXPECT_FALSE(impression.defaults);
    EXPECT_EQ(impression.parameters.at("ad_platform"), "AppLovin");
    EXPECT_EQ(impression.parameters.at("ad_source"), "NetA");
    EXPECT_EQ(impression.parameters.at("ad_unit_name"), "rewarded-unit");
    EXPECT_DOUBLE_EQ(impression.parameters.at("value").get<double>(), 0.02);
    const auto& show = analytics->events[2];
    EXPECT_EQ(show.flags, AnalyticsType::Amplitude);
    // The keys are compared in the order they were added, which is not alphabetical, so the
    // parameter container has to keep insertion order.
    std::vector<std::string> keys;
    for (auto& [k, v] : show.parameters) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"placement", "revenue", "creative_id", "network_name", "network_placement",
                                              "ad_unit_id", "ad_format", "revenue_precision", "waterfall_info"}));
    ASSERT_EQ(logger->calls.size(), 1u);
    EXPECT_EQ(logger->calls[0].network, "NetA");
    EXPECT_EQ(logger->calls[0].currency, "USD");
    EXPECT_EQ(logger->calls[0].parameters.size(), 3u);
    EXPECT_EQ(analytics->events[4].parameters.at("placement"), "revive");
    // One load from StartLoaded and one after the close make 2.
    EXPECT_EQ(mediation->RewardedLoads(), 2) << "the next rewarded ad is loaded after the close";
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
}

// Both cases run on one adapter, so the second can only show an ad if the first reloaded one. A
// failed display reports the error alone, without `closed`; an early close reports `closed` and
// then `canceled`.
TEST_F(AdapterTest, ARewardedAdClosedEarlyOrFailingToShowReportsItAndReloads) {
    struct Case {
        sdk::MediationSettings::RewardedOutcome outcome;
        std::vector<std::string> calls;
        std::string funnel;
    };
    const Case cases[] = {
        {sdk::MediationSettings::RewardedOutcome::ClosedEarly, {"closed", "canceled"}, "ad_rewarded_cancel"},
        {sdk::MediationSettings::RewardedOutcome::DisplayFails, {"error AdDisplayFailed"}, "ad_rewarded_fail"},
    };
    StartLoaded();
    for (const auto& c : cases) {
        // Changes the running SDK; the ad that is already loaded takes this outcome when it is
        // shown.
        mediation->Settings().rewardedOutcome = c.outcome;
        analytics->events.clear();
        Outcome outcome;
        const int loadsBefore = mediation->RewardedLoads();
        ads->TryShowRewardedVideo([&] { outcome.calls.push_back("closed"); }, [&] { outcome.calls.push_back("success"); },
                                  [&] { outcome.calls.push_back("canceled"); },
                                  [&](const std::string& e) { outcome.calls.push_back("error " + e); }, "gift_open");
        Wait(1.5);
        EXPECT_EQ(outcome.calls, c.calls);
        EXPECT_EQ(analytics->Names().back(), c.funnel);
        EXPECT_EQ(mediation->RewardedLoads(), loadsBefore + 1);
    }
}

TEST_F(AdapterTest, AnInterstitialSendsItsFunnelStartsTheWaitingTimeAndLoadsTheNext) {
    StartLoaded();
    int closed = 0;
    // The error callback may be null, here and in the later calls that pass no callbacks at all.
    ASSERT_TRUE(ads->ShowInterstitial([&] { ++closed; }, nullptr, "game"));
    Wait(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"ad_interstitial_start", "ad_impression", "ad_impression_show_max",
                                                            "max_ad_impression", "ad_interstitial_show"}));
    EXPECT_EQ(mediation->InterstitialLoads(), 2);
    // Starts after the first show, so the message found below must come from the refused second
    // one.
    engine::ScopedLogCapture log;
    EXPECT_FALSE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Interstitial Cooldown"));
    // Wait cuts the step to 0.25 s, so this is 120 steps. With the second before it, about 31 s
    // have passed since the first show.
    Wait(30.0, 0.5);
    EXPECT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game")) << "after the waiting time it may show again";
}

TEST_F(AdapterTest, RewardedLoadFailuresAreRetriedAfterDoublingPausesUpToAMinute) {
    mediation->Settings().rewardedLoadFails = true;
    StartLoaded();
    // One load at start; each failure (0.1 s after its load) schedules the next.
    std::vector<double> loadTimes;
    // The first load has already happened and failed inside StartLoaded, so the loop records only
    // the retries.
    int seen = mediation->RewardedLoads();
    double now = 0.0;
    // Eight retries need about 255 s, from 2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 plus the load times.
    // The limit of 400 s ends the loop if the series stops.
    while (loadTimes.size() < 8 && now < 400.0) {
        engine.Step(0.05f);
        now += 0.05;
        if (mediation->RewardedLoads() != seen) {
            seen = mediation->RewardedLoads();
            loadTimes.push_back(now);
        }
    }
    ASSERT_EQ(loadTimes.size(), 8u);
    // The first pause, 2 s, lies before the first recorded time and so is not in the list. From
    // the sixth pause on the value stays at 64 s.
    const double pauses[] = {4, 8, 16, 32, 64, 64, 64};
    for (size_t i = 0; i + 1 < loadTimes.size(); ++i)
        EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], pauses[i] + 0.1, 0.2) << "retry " << i + 2;
    // The first load and seven retries have failed, which makes 8; the eighth retry has only just
    // been requested.
    EXPECT_EQ(ads->RewardedRetryAttempt(), 8u);

    mediation->Settings().rewardedLoadFails = false;
    // Enough even if the load under way still fails, since the next one then comes after 64 s.
    Wait(70.0, 0.5);
    EXPECT_EQ(ads->RewardedRetryAttempt(), 0u) << "a successful load resets the series";
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
}

TEST_F(AdapterTest, InterstitialLoadFailuresStopAtTheAttemptLimit) {
    // The adapter shares this config, so the change takes effect although Initialize has already
    // run.
    config->m_interstitialReloadMaxAttempts = 3;
    mediation->Settings().interstitialLoadFails = true;
    engine::ScopedLogCapture log;
    StartLoaded();
    // Adds up the pauses of 2, 4 and 8 s with 0.1 s for each load, and one second for the last
    // failure to be handled.
    Wait(2.1 + 4.1 + 8.1 + 1.0, 0.1);
    EXPECT_EQ(mediation->InterstitialLoads(), 4) << "the first load and three retries";
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "Max interstitial reload attempts reached"), 1u);
    // Far longer than the 16 s that a fourth retry would have waited.
    Wait(200.0, 1.0);
    EXPECT_EQ(mediation->InterstitialLoads(), 4) << "nothing more is scheduled";
}

TEST_F(AdapterTest, WithoutAConnectionLoadsWaitInTenSecondSteps) {
    // Set before the SDK starts, so the very first interstitial load already finds no connection.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    StartLoaded();
    EXPECT_EQ(mediation->RewardedLoads(), 1) << "the rewarded load does not wait";
    EXPECT_EQ(mediation->InterstitialLoads(), 0);
    Wait(25.0, 0.5);
    EXPECT_EQ(mediation->InterstitialLoads(), 0);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea);
    // The checks fall at about 0.1, 10.1, 20.1 and 30.1 s. The connection returns at 25.5 s, this
    // wait ends at 29.5 s and the next one at 35.5 s, so the load falls into the latter.
    Wait(4.0, 0.5);
    EXPECT_EQ(mediation->InterstitialLoads(), 0) << "the next check is 10 s after the last";
    Wait(6.0, 0.5);
    EXPECT_EQ(mediation->InterstitialLoads(), 1);
}

class BannerTest : public AdapterTest {
public:
    // Takes a banner through its whole life: the first DisplayBanner only starts a load, the
    // second shows it, and HideBanner removes it from view. The position is set before the load
    // because the banner is created with it.
    void LoadAndShow(Orvik::Core::Ads::BannerPosition position, sdk::MediationBannerPosition expected) {
        config->m_bannerPosition = position;
        StartLoaded();
        EXPECT_FALSE(ads->DisplayBanner()) << "nothing loaded yet: it starts a load";
        Wait(0.5);
        ASSERT_EQ(mediation->CreatedBanners().size(), 1u);
        EXPECT_EQ(mediation->CreatedBanners().back().position, expected);
        // Four zeros give a fully transparent background, so nothing is drawn behind the banner.
        EXPECT_EQ(mediation->BannerBackground(), (std::vector<float>{0.f, 0.f, 0.f, 0.f}));
        EXPECT_TRUE(ads->IsBannerLoaded());
        EXPECT_TRUE(ads->DisplayBanner());
        Wait(0.2);
        EXPECT_TRUE(mediation->IsBannerShown("banner-unit"));
        ASSERT_FALSE(analytics->events.empty());
        EXPECT_EQ(analytics->Names().front(), "ad_impression") << "a shown banner pays";
        ads->HideBanner();
        EXPECT_FALSE(mediation->IsBannerShown("banner-unit"));
    }
};

TEST_F(BannerTest, ABottomBannerIsCreatedAtTheBottomCentre) {
    LoadAndShow(Orvik::Core::Ads::BannerPosition::Bottom, sdk::MediationBannerPosition::BottomCenter);
}

TEST_F(BannerTest, ATopBannerIsCreatedAtTheTopCentre) {
    LoadAndShow(Orvik::Core::Ads::BannerPosition::Top, sdk::MediationBannerPosition::TopCenter);
}

TEST_F(AdapterTest, WithoutABannerUnitIdNoBannerIsCreated) {
    config->m_keys.m_bannerAdUnitId.m_iosKey = "";
    StartLoaded();
    EXPECT_FALSE(ads->DisplayBanner());
    Wait(0.5);
    // DisplayBanner also returns false while a banner is loading; the empty list after half a
    // second shows that none was ever requested.
    EXPECT_TRUE(mediation->CreatedBanners().empty());
    EXPECT_FALSE(ads->IsBannerLoaded());
}

TEST_F(AdapterTest, ABannerThatFailsToLoadSendsItsFailure) {
    mediation->Settings().bannerLoadFails = true;
    StartLoaded();
    ads->DisplayBanner();
    Wait(0.5);
    // Guards the calls to back() below, which must not run on an empty list.
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().name, "ad_banner_fail");
    EXPECT_EQ(analytics->events.back().parameters.at("fail_reason"), "NoFill");
    EXPECT_FALSE(ads->IsBannerLoaded());
}

// Awaiting (no decision yet: no region answer, the dialog not confirmed, no region service)
// is read as no consent and do-not-sell, the safe side: ad data goes to the networks only once
// the player has said yes.
TEST_F(AdapterTest, ConsentReachesTheSdkOnceItRunsAndAnUndecidedPlayerCountsAsNotConsenting) {
    // The choice is made before the SDK runs. The adapter has to keep it and pass it on after the
    // start, which the 0.3 s wait below covers.
    ads->OnShareAdsDataValueSet(AnalyticsStatus::Enabled);
    EXPECT_FALSE(mediation->HasUserConsent()) << "before the SDK runs the status is only stored";
    ads->InitializeSdk();
    Wait(0.3);
    EXPECT_TRUE(mediation->HasUserConsent());
    EXPECT_FALSE(mediation->DoNotSell());
    struct Case {
        AnalyticsStatus status;
        bool consent;
    };
    // Starts from a consenting player, so Awaiting has to take the consent back, Disabled has to
    // leave it off and Enabled has to restore it.
    for (const Case& c : {Case{AnalyticsStatus::Awaiting, false} /* undecided: not shared */, Case{AnalyticsStatus::Disabled, false},
                          Case{AnalyticsStatus::Enabled, true}}) {
        ads->OnShareAdsDataValueSet(c.status);
        EXPECT_EQ(mediation->HasUserConsent(), c.consent);
        EXPECT_EQ(mediation->DoNotSell(), !c.consent);
    }
}

TEST_F(AdapterTest, WithoutConsentRevenueStaysInTheGatedAnalyticsAndSkipsTheRevenueLoggers) {
    StartLoaded();
    // Consent is withdrawn after the ad has loaded; the ad still shows, but its revenue no longer
    // reaches the loggers.
    ads->OnShareAdsDataValueSet(AnalyticsStatus::Awaiting);
    ASSERT_TRUE(ads->ShowInterstitial(nullptr, nullptr, "game"));
    Wait(1.0);
    EXPECT_TRUE(logger->calls.empty());
    EXPECT_EQ(analytics->Names()[1], "ad_impression");
}

TEST_F(AdapterTest, InChinaTheSdkIsNeverStartedAndNothingIsAvailable) {
    // The adapter holds the same geo object, so it sees the country when InitializeSdk asks. It
    // must be set before that call.
    geo->Country = "CN";
    ads->InitializeSdk();
    Wait(1.0);
    EXPECT_EQ(mediation->InitializeCalls(), 0);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    EXPECT_FALSE(ads->IsInterstitialAvailable());
    std::string error;
    ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, [&](const std::string& e) { error = e; }, "skip");
    // The error arrives inside the call itself; no frame is stepped before this check.
    EXPECT_EQ(error, "-1");
}

TEST_F(AdapterTest, RevenueWithoutAdInfoIsLoggedAndSendsNothing) {
    mediation->Settings().revenueWithoutAdInfo = true;
    StartLoaded();
    engine::ScopedLogCapture log;
    ads->ShowInterstitial(nullptr, nullptr, "game");
    Wait(1.0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Max adInfo is null"));
    // The three revenue events are missing, while the start and end of the funnel are still sent:
    // bad revenue data must not break the show.
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"ad_interstitial_start", "ad_interstitial_show"}));
    EXPECT_TRUE(logger->calls.empty());
}

TEST_F(AdapterTest, AClickOnAnyAdSendsItsClickEvent) {
    StartLoaded();
    ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, nullptr, "revive");
    // The ad lasts 0.5 s, so after 0.1 s it is still on screen and can be clicked.
    Wait(0.1);
    mediation->ClickShownAd();
    ASSERT_EQ(analytics->events.back().name, "ad_impression_click_max");
    EXPECT_EQ(analytics->events.back().flags, AnalyticsType::Amplitude);
    EXPECT_EQ(analytics->events.back().parameters.size(), 9u);
    EXPECT_EQ(analytics->events.back().parameters.at("ad_format"), "REWARDED");
}

TEST_F(AdapterTest, TheSdkKeyIsGivenToTheSdkAndNeverLogged) {
    // Capturing begins before the SDK starts, which is when the key is handed over. The check that
    // the key arrived gives the search of the log its meaning.
    engine::ScopedLogCapture log;
    StartLoaded();
    EXPECT_TRUE(mediation->HasSdkKey());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "SDK-KEY-SECRET"));
}
