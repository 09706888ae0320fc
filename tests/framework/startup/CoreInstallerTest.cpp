/*
 * Runs CoreInstaller on an empty container and checks what can be resolved from it: the ad
 * simulator, the no-op analytics, the storage and the ads gate, each as one shared instance. The
 * second test changes the settings and the gate taken from the container and watches the simulator
 * react, which proves that it works on those same objects. The last test fires AdsInitedSignal on
 * the bound signal bus, first without and then with a subscriber.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/ads/AdsInitedSignal.h"
#include "framework/ads/AdsStateChecker.h"
#include "framework/ads/IAds.h"
#include "framework/ads/OrvikAdsSimulationConfig.h"
#include "framework/ads/OrvikAdsSimulator.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/analytics/OrvikAnalitycsDummy.h"
#include "framework/startup/CoreInstaller.h"
#include "framework/storage/IStorage.h"
#include "framework/storage/Storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Modules::Core::Scripts::OrvikAdsSimulationConfig;
using Orvik::Core::Ads::Signals::AdsInitedSignal;
using Orvik::Core::Ads::State::AdsStateChecker;
using Orvik::Core::Ads::State::IAdsStateChecker;
using Orvik::Core::Platform::Interfaces::IAds;
using Orvik::Core::Platform::Interfaces::IAnalytics;

class CoreInstallerTest : public ::testing::Test {
protected:
    CoreInstallerTest() : engine(clock) { Orvik::Core::Installers::CoreInstaller().InstallBindings(container); }

    // Members are constructed in the order they are declared, so the clock has to stay above the
    // engine that is built from it. The container is ready by the time the constructor body
    // installs into it.
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Container container;
};

TEST_F(CoreInstallerTest, BindsTheSimulatorNoOpAnalyticsAndStorageEachAsOneInstance) {
    auto ads = container.Resolve<IAds>();
    ASSERT_NE(dynamic_cast<Modules::Core::Scripts::OrvikAdsSimulator*>(ads.get()), nullptr) << "the simulator is the ad service";
    EXPECT_EQ(container.Resolve<IAds>(), ads);
    auto analytics = container.Resolve<IAnalytics>();
    EXPECT_NE(dynamic_cast<Modules::Core::Scripts::OrvikAnalitycsDummy*>(analytics.get()), nullptr);
    EXPECT_EQ(container.Resolve<IAnalytics>(), analytics);
    auto storage = container.Resolve<Orvik::Storage::IStorage>();
    EXPECT_NE(dynamic_cast<Orvik::Storage::Storage*>(storage.get()), nullptr);
    EXPECT_EQ(container.Resolve<Orvik::Storage::IStorage>(), storage);
    auto gate = container.Resolve<IAdsStateChecker>();
    EXPECT_NE(dynamic_cast<AdsStateChecker*>(gate.get()), nullptr);
    EXPECT_EQ(container.Resolve<IAdsStateChecker>(), gate);
}

TEST_F(CoreInstallerTest, TheSimulatorRunsOnTheBoundSettingsAndGate) {
    auto settings = container.Resolve<OrvikAdsSimulationConfig>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->RewardCase(), OrvikAdsSimulationConfig::AdsRewardCase::RewardWatched) << "fresh defaults";
    EXPECT_FLOAT_EQ(settings->DelayToEndAds(), 0.3f);
    auto ads = container.Resolve<IAds>();
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    // The ad service was resolved before this change, so the new answer shows that it reads the
    // settings on each query and keeps no copy from its construction.
    settings->SetRewardCase(OrvikAdsSimulationConfig::AdsRewardCase::NoInternet);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "the simulator reads the bound settings";
    // Undone so that the missing internet cannot be what causes the error expected below.
    settings->SetRewardCase(OrvikAdsSimulationConfig::AdsRewardCase::RewardWatched);

    auto* gate = dynamic_cast<AdsStateChecker*>(container.Resolve<IAdsStateChecker>().get());
    ASSERT_NE(gate, nullptr);
    gate->SetIsUnderShowing(true);
    std::vector<std::string> errors;
    // The gate now reports that an ad is showing. No engine step follows, so the error callback
    // has to run before this call returns, and exactly once.
    ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, [&](const std::string& e) { errors.push_back(e); }, "revive");
    EXPECT_EQ(errors, std::vector<std::string>{"-1"}) << "the simulator asks the bound gate";
}

TEST_F(CoreInstallerTest, AdsInitedSignalMayBeFiredWithoutSubscribers) {
    auto bus = container.Resolve<engine::SignalBus>();
    ASSERT_NE(bus, nullptr);
    ASSERT_TRUE(bus->IsDeclared<AdsInitedSignal>());
    {
        // The inner scope limits the capture to the first Fire, the one that nobody listens to.
        engine::ScopedLogCapture log;
        bus->Fire(AdsInitedSignal{"Simulator"});
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u) << "an optional subscriber: no warning";
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    }
    std::string heard;
    auto subscription = bus->Subscribe<AdsInitedSignal>([&](const AdsInitedSignal& s) { heard = s.AdName; });
    bus->Fire(AdsInitedSignal{"Simulator"});
    EXPECT_EQ(heard, "Simulator");
}

}  // namespace
