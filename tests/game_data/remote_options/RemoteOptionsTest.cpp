#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "sdk/remoteconfig/AppServices.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Managers::RemoteConfigManager;

// Members are built after the service reset of no earlier test is relied on: the constructor
// itself brings the services to a known state, whatever ran before in the same process.
class RemoteOptionsTest : public ::testing::Test {
protected:
    RemoteOptionsTest() : engine(clock) {
        sdk::RemoteConfig::DefaultInstance().Reset();
        sdk::AppServices::SetDependencyStatus(sdk::DependencyStatus::Available);
        Integration::FirebaseService::IsFirebaseInit = false;
    }
    ~RemoteOptionsTest() override {
        // The worker must have answered before the manager is destroyed, or a late answer could
        // meet an instance that is gone. The default settings are put back last, for tests
        // elsewhere that use the same config service.
        sdk::AppServices::WaitForPendingChecks();
        RemoteConfigManager::DestroyInstance();
        sdk::AppServices::ClearScriptedStatus();
        sdk::RemoteConfig::DefaultInstance().Reset();
        sdk::RemoteConfig::DefaultInstance().Configure(sdk::RemoteConfigSettings::LoadDefault());
    }

    void Serve(const std::string& json, bool fail = false) {
        // The stream is a temporary, so the file is closed and flushed at the end of this
        // statement, before the service is told to read it. Calling Serve again replaces the
        // earlier answer.
        std::ofstream(path) << json;
        sdk::RemoteConfigSettings s;
        s.valuesFile = path;
        s.failFetch = fail;
        sdk::RemoteConfig::DefaultInstance().Configure(s);
    }
    // Lets the dependency check answer, then runs frames so the main thread takes it up.
    void Settle(int frames = 4) {
        sdk::AppServices::WaitForPendingChecks();
        // One frame is enough to begin the fetch, as the worker thread test shows. The others
        // leave room for its result to come back and be copied.
        engine.Steps(frames, 0.02f);
    }

    // Declaration order matters: the engine is constructed from the clock, and the path is asked
    // of the folder, so each must come after the member it uses.
    engine::ManualClock clock;
    engine::Engine engine;
    testsupport::TempFolder folder{"remote-options"};
    std::string path = folder.File("values.json");
};

TEST_F(RemoteOptionsTest, DefaultsAreReadAndPushedBeforeAnyFetch) {
    Serve("{}");
    auto& config = RemoteConfigManager::Instance().CurrentConfig();
    EXPECT_EQ(config.MinLevelForRateUs, 3);
    EXPECT_EQ(config.BannerType, "crossPromo");
    EXPECT_TRUE(config.IsBannerEnabled);
    EXPECT_FALSE(RemoteConfigManager::IsInitialized());

    // Defaults are pushed as text whatever the type of the option: the number 30 becomes "30", a
    // bool becomes "true", and an empty string is pushed too instead of being left out.
    const auto& pushed = sdk::RemoteConfig::DefaultInstance().DefaultTexts();
    EXPECT_EQ(pushed.size(), 17u);
    EXPECT_EQ(pushed.at("MinTimeBetweenAds"), "30");
    EXPECT_EQ(pushed.at("IsBannerEnabled"), "true");
    EXPECT_EQ(pushed.at("TestGroup"), "");
    EXPECT_EQ(pushed.at("BannerType"), "crossPromo");
}

TEST_F(RemoteOptionsTest, FetchedValuesAreCopiedByTheTypeOfEachOption) {
    // Several values arrive in another form than their option has, such as a bool sent as the
    // string "false". The type of the option decides how the value is read, not the type in the
    // JSON.
    Serve(R"({"MinGameBetweenAds": 7, "IsBannerEnabled": "false", "MinTimeBetweenAds": 45.5,
              "NotificationDelay": 4294967303, "TestGroup": "B", "CrossPromoFeature": "on"})");
    engine::ScopedLogCapture log;
    auto& manager = RemoteConfigManager::Instance();
    int initialized = 0;
    auto sub = manager.OnInitialized.Subscribe([&] { ++initialized; });
    Settle();

    auto& config = manager.CurrentConfig();
    EXPECT_EQ(config.MinGameBetweenAds, 7);
    EXPECT_FALSE(config.IsBannerEnabled);
    EXPECT_FLOAT_EQ(config.MinTimeBetweenAds, 45.5f);
    // 4294967303 is 2^32 + 7, so the low 32 bits that remain are 7.
    EXPECT_EQ(config.NotificationDelay, 7) << "a 64-bit value is cut to 32 bits";
    EXPECT_EQ(config.TestGroup, "B");
    EXPECT_EQ(config.CrossPromoFeature, "on");
    EXPECT_EQ(config.MinLevelForRateUs, 3) << "a key the server lacks keeps the pushed default";
    EXPECT_EQ(config.BannerType, "crossPromo");
    EXPECT_TRUE(RemoteConfigManager::IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Firebase fetch task completed:RanToCompletion"));
    EXPECT_EQ(sdk::RemoteConfig::DefaultInstance().FetchCount(), 1);
    EXPECT_DOUBLE_EQ(sdk::RemoteConfig::DefaultInstance().LastCacheAge(), 0.0);
}

TEST_F(RemoteOptionsTest, RealBeyondTheFloatRangeKeepsTheDefault) {
    // A float ends near 3.4e38, so both numbers fit a double but not the option. Each bad value is
    // refused by itself with an error, and the rest of the load still completes.
    Serve(R"({"MinTimeBetweenAds": 1e300, "MinTimeInterstitialForStart": -1e39})");
    engine::ScopedLogCapture log;
    auto& manager = RemoteConfigManager::Instance();
    Settle();
    ASSERT_TRUE(RemoteConfigManager::IsInitialized());
    EXPECT_FLOAT_EQ(manager.CurrentConfig().MinTimeBetweenAds, 30.f);
    EXPECT_FLOAT_EQ(manager.CurrentConfig().MinTimeInterstitialForStart, 30.f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "MinTimeBetweenAds"));
}

TEST_F(RemoteOptionsTest, InitializedIsRaisedOnceAndUpdatedForEveryCopy) {
    Serve(R"({"MinGameBetweenAds": 5})");
    auto& manager = RemoteConfigManager::Instance();
    int initialized = 0, updated = 0;
    auto a = manager.OnInitialized.Subscribe([&] { ++initialized; });
    auto b = manager.OnUpdated.Subscribe([&] { ++updated; });
    Settle();
    Serve(R"({"MinGameBetweenAds": 6})");
    // The first fetch follows from the start-up, but a new answer on the server is not noticed by
    // itself, so the second fetch is asked for by hand. Both copies raise OnUpdated, giving 2,
    // while OnInitialized stays at 1.
    manager.RemoteConfigService().FetchOptions();
    Settle();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(updated, 2);
    EXPECT_EQ(manager.CurrentConfig().MinGameBetweenAds, 6);
    auto* first = &manager.CurrentConfig();
    EXPECT_EQ(first, &RemoteConfigManager::Instance().CurrentConfig()) << "one record for the whole run";
}

TEST_F(RemoteOptionsTest, TheWorkerThreadAnswerWaitsForTheMainThread) {
    Serve(R"({"MinGameBetweenAds": 9})");
    RemoteConfigManager::Instance().PreInit();
    // Waiting here makes the checks below meaningful: the answer is known to be there, so an
    // unchanged flag means that it is held back for a frame and not merely late.
    sdk::AppServices::WaitForPendingChecks();
    // The check has answered on its worker, but nothing may have changed outside a frame.
    EXPECT_FALSE(Integration::FirebaseService::IsFirebaseInit);
    EXPECT_EQ(sdk::RemoteConfig::DefaultInstance().FetchCount(), 0);
    engine.Step(0.02f);
    EXPECT_TRUE(Integration::FirebaseService::IsFirebaseInit);
    EXPECT_EQ(sdk::RemoteConfig::DefaultInstance().FetchCount(), 1);
}

TEST_F(RemoteOptionsTest, UnavailableSuiteKeepsDefaultsAndNeverInitializes) {
    Serve(R"({"MinGameBetweenAds": 9})");
    // Scripted before the manager is first touched, so its check cannot see the Available status
    // that the fixture set.
    sdk::AppServices::SetDependencyStatus(sdk::DependencyStatus::UnavailableMissing);
    engine::ScopedLogCapture log;
    auto& manager = RemoteConfigManager::Instance();
    bool initialized = false;
    auto sub = manager.OnInitialized.Subscribe([&] { initialized = true; });
    // More frames than the usual four, so that the missing initialization cannot be put down to
    // stopping too early.
    Settle(10);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(initialized);
    EXPECT_FALSE(RemoteConfigManager::IsInitialized());
    EXPECT_FALSE(Integration::FirebaseService::IsFirebaseInit);
    EXPECT_EQ(manager.CurrentConfig().MinGameBetweenAds, 3);
    EXPECT_EQ(sdk::RemoteConfig::DefaultInstance().FetchCount(), 0);
}

TEST_F(RemoteOptionsTest, FailedFetchLoadsTheActiveValuesAndStillReports) {
    Serve("{}", /*fail=*/true);
    engine::ScopedLogCapture log;
    auto& manager = RemoteConfigManager::Instance();
    // A failed fetch still ends in a load, so 99 is overwritten with the pushed default 2 and the
    // manager counts as initialized.
    manager.CurrentConfig().MinLevelForBanner = 99;  // loading must put the pushed default back
    Settle();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Firebase fetch task completed:Faulted"));
    EXPECT_TRUE(RemoteConfigManager::IsInitialized());
    EXPECT_EQ(manager.CurrentConfig().MinLevelForBanner, 2);
}

TEST_F(RemoteOptionsTest, DisposedManagerIgnoresLateAnswers) {
    Serve(R"({"MinGameBetweenAds": 9})");
    auto& manager = RemoteConfigManager::Instance();
    int updated = 0;
    auto sub = manager.OnUpdated.Subscribe([&] { ++updated; });
    engine.Step(0.02f);  // may or may not have begun the fetch; either way nothing may follow
    // Disposed before Settle waits for the worker, so the answer may still be on its way. The
    // manager object itself stays alive until the fixture destroys it.
    manager.Dispose();
    Settle(6);
    EXPECT_EQ(updated, 0);
}

}  // namespace
