/*
 * Drives rewarded-ad requests through a simulator and its gate on a hand-moved clock and checks
 * which callbacks, errors and events come back, and when. The fixture ties the two objects
 * together; a test picks a case in the shared configuration, sends a request and steps frames
 * until the simulated ad ends. Refusals arrive inside the request as the error "-1", while ad
 * endings need frames. After an ad ends the gate stays shut briefly, so a test that wants another
 * request accepted waits first.
 */
#include "AdsFixture.h"

#include "framework/ads/OrvikAdsSimulator.h"

using namespace adstest;
using Modules::Core::Scripts::OrvikAdsSimulationConfig;
using Modules::Core::Scripts::OrvikAdsSimulator;
using Case = OrvikAdsSimulationConfig::AdsRewardCase;

namespace {

class SimulatorTest : public ::testing::Test {
protected:
    // The simulator is built with the gate, and the gate in turn needs the simulator, so the link
    // back is set afterwards through a raw pointer. `simulator` must live as long as the gate is
    // used.
    SimulatorTest() : engine(clock) {
        config = std::make_shared<OrvikAdsSimulationConfig>();
        gate = std::make_shared<Orvik::Core::Ads::State::AdsStateChecker>();
        simulator = std::make_shared<OrvikAdsSimulator>(config, gate);
        gate->SetAds(simulator.get());
        engine.Step(0.f);
    }
    // The callbacks hold `o` by reference, so the outcome must outlive every frame that can still
    // end the ad.
    void Request(Outcome& o) {
        simulator->TryShowRewardedVideo([&] { ++o.closed; }, [&] { ++o.success; }, [&] { ++o.canceled; },
                                        [&](const std::string& e) { o.errors.push_back(e); }, "revive");
    }
    void Wait(float seconds) {
        // The margin of 1e-4 absorbs rounding in the summed float: 0.4 s gives 8 frames of 0.05 s,
        // where a sum just under 0.4 would otherwise add a ninth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
    }

    engine::ManualClock clock;
    engine::Engine engine;
    std::shared_ptr<OrvikAdsSimulationConfig> config;
    std::shared_ptr<Orvik::Core::Ads::State::AdsStateChecker> gate;
    std::shared_ptr<OrvikAdsSimulator> simulator;
};

}  // namespace

TEST_F(SimulatorTest, EachCaseRunsOnlyItsOwnCallbacksAfterTheDelay) {
    struct Row {
        Case rewardCase;
        int closed, success, canceled;
    };
    const Row rows[] = {{Case::RewardWatched, 0, 1, 0}, {Case::CloseReward, 1, 0, 0}, {Case::RewardCanceled, 0, 0, 1}};
    for (const auto& row : rows) {
        config->SetRewardCase(row.rewardCase);
        Outcome o;
        Request(o);
        EXPECT_EQ(o.success + o.closed + o.canceled, 0) << "nothing before the delay";
        Wait(0.4f);
        EXPECT_EQ(o.closed, row.closed) << static_cast<int>(row.rewardCase);
        EXPECT_EQ(o.success, row.success) << static_cast<int>(row.rewardCase);
        EXPECT_EQ(o.canceled, row.canceled) << static_cast<int>(row.rewardCase);
        EXPECT_TRUE(o.errors.empty());
        Wait(0.6f);  // past the gate's pause
    }
}

TEST_F(SimulatorTest, CanceledAdReleasesTheGateSoLaterRequestsWork) {
    config->SetRewardCase(Case::RewardCanceled);
    Outcome first;
    Request(first);
    Wait(1.f);
    Outcome second;
    Request(second);
    EXPECT_TRUE(second.errors.empty());
    Wait(0.4f);
    EXPECT_EQ(second.canceled, 1);
}

TEST_F(SimulatorTest, NoInternetFailsAtOnceAndNoneAlwaysRefuses) {
    config->SetRewardCase(Case::NoInternet);
    EXPECT_FALSE(simulator->IsRewardedVideoAvailable());
    Outcome o;
    Request(o);
    EXPECT_EQ(o.errors, (std::vector<std::string>{"-1"}));

    // This case reports a video as available and still refuses it. The 1 s wait in the loop
    // outlasts the gate's pause, so the second refusal comes from the case itself.
    config->SetRewardCase(Case::None);
    EXPECT_TRUE(simulator->IsRewardedVideoAvailable());
    for (int i = 0; i < 2; ++i) {
        Outcome n;
        Request(n);
        Wait(1.f);
        EXPECT_EQ(n.errors, (std::vector<std::string>{"-1"}));
        EXPECT_EQ(n.success, 0);
    }
}

TEST_F(SimulatorTest, SecondRequestWhileShowingAndInterstitialCallsClosedAtOnce) {
    Outcome a, b;
    Request(a);
    Request(b);
    EXPECT_EQ(b.errors, (std::vector<std::string>{"-1"}));
    int closed = 0;
    // Run while the first ad is still pending: the call returns false, yet the closed callback has
    // already run, without a frame being stepped.
    EXPECT_FALSE(simulator->ShowInterstitial([&] { ++closed; }, nullptr, "game"));
    EXPECT_EQ(closed, 1);
}

TEST_F(SimulatorTest, EachCaseRaisesTheAdEventsInOrder) {
    using Names = std::vector<std::string>;
    struct Row {
        Case rewardCase;
        Names atRequest;
        Names atEnd;
    };
    const Names start{"available", "rewardedRequested", "rewardedStarted"};
    const Row rows[] = {
        {Case::RewardWatched, start, {"rewarded", "rewardedClosed"}},
        {Case::CloseReward, start, {"rewarded", "rewardedClosed", "rewardedCanceled"}},
        {Case::RewardCanceled, start, {"rewarded", "rewardedClosed", "rewardedCanceled"}},
        {Case::NoInternet, {}, {}},  // the gate finds nothing available and nothing is simulated
        {Case::None, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.rewardCase));
        config->SetRewardCase(row.rewardCase);
        EventLog events(*simulator);
        Outcome o;
        Request(o);
        EXPECT_EQ(events.Take(), row.atRequest);
        Wait(0.4f);
        EXPECT_EQ(events.Take(), row.atEnd);
        Wait(0.6f);  // past the gate's pause
    }
}

TEST_F(SimulatorTest, ARequestWithinHalfASecondAfterAnAdEndsIsRefusedByTheGate) {
    Outcome first;
    Request(first);
    Wait(0.35f);
    ASSERT_EQ(first.success, 1) << "the ad has ended";
    EventLog events(*simulator);
    // Moves the clock without running frames: 0.3 s after the wait is inside the half-second
    // pause, and a second 0.3 s makes 0.6 s, past it.
    clock.Advance(0.3);
    Outcome tooSoon;
    Request(tooSoon);
    EXPECT_EQ(tooSoon.errors, (std::vector<std::string>{"-1"}));
    EXPECT_TRUE(events.Take().empty()) << "a refused request simulates nothing";
    clock.Advance(0.3);
    Outcome later;
    Request(later);
    EXPECT_TRUE(later.errors.empty());
    Wait(0.4f);
    EXPECT_EQ(later.success, 1);
}
