// The hosted-backend start-up and its loading step: the 3 s token limit, the fetch limit, the
// mapping onto the settings assets and its fallbacks, against scripted suite stand-ins.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/ads/AbstractAdConfig.h"
#include "sdk/hostedsuite/HostedSuite.h"
#include "sdk/remoteconfig/AppServices.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/ServicesTypes.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseEventsHandler.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/FirebaseWaiter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

using Orvik::Core::Platform::Analytics::AnalyticsStatus;

// Keeps the events the hub hands over, so a test can check their names and parameters. It reports
// itself initialized from the start, so no service start-up is involved.
class RecordingSink : public Orvik::Ads::AnalyticsManager {
public:
    Flags AnalyticsType() const override { return Flags::Amplitude; }
    bool IsInitialized() const override { return true; }
    std::vector<std::pair<std::string, Parameters>> sent;

protected:
    void SendEvent(const std::string& name, const Parameters& parameters) override { sent.emplace_back(name, parameters); }
};

class FirebaseTest : public ::testing::Test {
protected:
    // Only the settings are prepared here. The suite and the remote configuration are made from
    // them in Build, so a test can still change delays, failures and values first. The preferences
    // are held in memory, so a stored token does not carry over to the next test.
    FirebaseTest() : engine(clock), scene(&engine.CreateScene("start")) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        RegisterServicesTypes();
        suiteSettings.deviceTokenDelaySeconds = 1.0;
        suiteSettings.installationTokenDelaySeconds = 0.1;
        // Longer than the 3 s token limit on purpose: a step that ends near 5 s must have waited
        // for the fetch and not for the token limit.
        remoteSettings.fetchDelaySeconds = 5.0;
        WriteValues(R"({"interstitial_timeout": "45", "group_id": "B"})");
        adConfig = engine::Resources::Load<Orvik::Core::Ads::AbstractAdConfig>("Ads/ApplovinAdConfig");
    }
    // The scripted dependency status and the preferences backend are process-wide, so they are
    // undone here, after the last pending check has answered.
    ~FirebaseTest() override {
        sdk::AppServices::WaitForPendingChecks();
        sdk::AppServices::ClearScriptedStatus();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // Opening the stream truncates the file, so a second call replaces the whole document, as the
    // test with unparsable values does after the constructor has written the usual ones.
    void WriteValues(const std::string& json) {
        std::ofstream(values) << json;
        remoteSettings.valuesFile = values.string();
    }

    // The manager and its issue handler on one object, the hub with a ready sink, and the step.
    void Build() {
        // Settings are handed over at this point, so a test makes its changes to suiteSettings and
        // remoteSettings before it calls Build.
        suite = std::make_shared<sdk::HostedSuite>(suiteSettings);
        remote = std::make_shared<sdk::RemoteConfig>(remoteSettings);
        {
            // Holds back the lifecycle callbacks until the block ends, so the manager has its
            // config, suite and remote configuration, and its events handler sits beside it,
            // before it starts.
            engine::LifecycleSuspension building;
            auto* object = scene->CreateGameObject("FirebaseManager");
            manager = object->AddComponent<FirebaseManager>();
            manager->SetConfig(config);
            manager->SetSuite(suite);
            manager->SetRemoteConfig(remote);
            object->AddComponent<FirebaseEventsHandler>();
            sink = scene->CreateGameObject("Sink")->AddComponent<RecordingSink>();
        }
        OrvikAdsAnalytics::Instance()->OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
        waiter = std::make_shared<FirebaseWaiter>();
        // The empty owner makes a shared pointer that refers to the manager without owning it. The
        // scene's object keeps ownership; an ordinary shared_ptr here would delete the component a
        // second time.
        waiter->SetDependencies(config, std::shared_ptr<FirebaseManager>(std::shared_ptr<void>(), manager));
    }
    void StartStep() {
        command = waiter->GetWaiter();
        // Subscribed before Execute, because the step can finish at once, as it does with missing
        // dependencies, and that completion would otherwise be missed. The subscription is kept in
        // a member so that it outlives this call.
        done = command->Completed().Subscribe([this](auto&, bool ok) {
            completed = true;
            success = ok;
        });
        command->Execute();
    }
    // Steps frames for `seconds`; the dependency check answers from a worker thread.
    void Wait(double seconds) {
        // The small margin absorbs rounding in the repeated addition of 0.05, which could
        // otherwise add a frame. Wait(0.05) steps exactly one frame and Wait(0.2) four.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            // Waiting for the worker before each frame ties its answer to a definite frame, so the
            // measured times do not depend on thread scheduling.
            sdk::AppServices::WaitForPendingChecks();
            engine.Step(0.05f);
        }
    }
    // Gives the engine time from this call to completion in steps of 0.05 s, 0 if the step had
    // already completed, and -1 if the limit ran out. The -1 fails the lower bounds the tests put
    // on the result.
    double CompletionTime(double limit) {
        for (double t = 0; t < limit; t += 0.05) {
            if (completed) return t;
            Wait(0.05);
        }
        return -1.0;
    }

    testsupport::TempFolder folder{"zesto-firebase"};
    std::filesystem::path values = folder.Path() / "values.json";
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
    sdk::HostedSuiteSettings suiteSettings;
    sdk::RemoteConfigSettings remoteSettings;
    std::shared_ptr<FirebaseConfig> config = std::make_shared<FirebaseConfig>();
    std::shared_ptr<sdk::HostedSuite> suite;
    std::shared_ptr<sdk::RemoteConfig> remote;
    Orvik::Core::Ads::AbstractAdConfig* adConfig = nullptr;
    // The raw pointers to components are owned by their scene objects and are null until Build has
    // run.
    FirebaseManager* manager = nullptr;
    RecordingSink* sink = nullptr;
    std::shared_ptr<FirebaseWaiter> waiter;
    std::shared_ptr<Orvik::Core::Platform::Commands::AbstractCommand> command;
    engine::Subscription done;
    bool completed = false;
    bool success = false;
};

TEST_F(FirebaseTest, TheStepEndsAfterTheFetchWithTheFetchedValuesAndTheSegmentEvent) {
    engine::ScopedLogCapture log;
    ASSERT_NE(adConfig, nullptr);
    Build();
    StartStep();
    const double at = CompletionTime(12.0);
    EXPECT_GT(at, 4.9) << "token after 1 s, fetch after 5 s: the step waits for the fetch";
    EXPECT_LT(at, 6.0);
    EXPECT_TRUE(success);
    // The served value is the text "45", so this also covers its conversion to a number. The
    // asset's own default is 30, as the tests without a mapping show.
    EXPECT_FLOAT_EQ(adConfig->InterstitialTimeout(), 45.f);
    EXPECT_TRUE(manager->IsFetched().Value());
    // The served group_id "B" becomes one ab_segment event with that text as its segment_name.
    ASSERT_EQ(sink->sent.size(), 1u);
    EXPECT_EQ(sink->sent[0].first, "ab_segment");
    EXPECT_EQ(sink->sent[0].second.at("segment_name"), "B");
    EXPECT_EQ(engine::PlayerPrefs::GetString("firebase_device_token"), "stand-in-device-token");
    EXPECT_TRUE(suite->CrashCollectionEnabled());
    EXPECT_TRUE(suite->LastRequestForcedRefresh());
    // The device token is stored in the preferences, but neither token may appear in the log. A
    // new log line that prints one fails here.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "stand-in-device-token"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "stand-in-installation-token"));
    EXPECT_EQ(log->CountExact(engine::LogLevel::Error), 0u);
}

TEST_F(FirebaseTest, TheStepGivesUpWhenNoTokenComesWithin3Seconds) {
    engine::ScopedLogCapture log;
    suiteSettings.deviceTokenNever = true;
    // The fetch would end at about 4 s, after the step has given up at 3 s but within the 2 s
    // waited afterwards. The 30 at the end therefore shows that a finished fetch was left
    // unmapped, not that it was still running.
    remoteSettings.fetchDelaySeconds = 4.0;
    Build();
    StartStep();
    const double at = CompletionTime(12.0);
    EXPECT_GT(at, 2.9);
    EXPECT_LT(at, 3.3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Get firebase device token timeout"));
    Wait(2.0);
    EXPECT_FLOAT_EQ(adConfig->InterstitialTimeout(), 30.f) << "a later fetch is not mapped in this run";
}

TEST_F(FirebaseTest, AFetchThatNeverEndsIsMappedFromTheCurrentValuesAfterTheLimitAndFlaggedTimedOut) {
    engine::ScopedLogCapture log;
    remoteSettings.fetchDelaySeconds = 1000.0;
    Build();
    // 50 differs from the asset's 30 and from the 45 in the values file, so the result tells which
    // of the three sources was mapped.
    remote->SetDefaultsAsync({{"interstitial_timeout", std::string("50")}});
    bool timedOut = false;
    auto updated = manager->EventOnConfigUpdated.Subscribe([&](bool t) { timedOut = t; });
    StartStep();
    const double at = CompletionTime(15.0);
    EXPECT_GT(at, 9.9);
    EXPECT_LT(at, 10.3);
    EXPECT_TRUE(timedOut);
    EXPECT_FLOAT_EQ(adConfig->InterstitialTimeout(), 50.f) << "the defaults in force are mapped";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[remote_config_issue]: "));
    EXPECT_TRUE(suite->NonFatals().empty()) << "a timed-out update is not reported as a crash";
}

TEST_F(FirebaseTest, RemoteConfigurationSwitchedOffWaitsOnlyForTheTokenAndMapsNothing) {
    // The config object is shared with the manager and the waiter, so the switch is set before
    // Build starts anything.
    config->m_isRemoteConfigEnable = false;
    Build();
    StartStep();
    const double at = CompletionTime(12.0);
    // The device token arrives after 1 s and the fetch would take 5 s, so ending between these
    // bounds means that only the token was waited for.
    EXPECT_GT(at, 0.9);
    EXPECT_LT(at, 1.5);
    EXPECT_EQ(remote->FetchCount(), 0);
    EXPECT_FLOAT_EQ(adConfig->InterstitialTimeout(), 30.f);
}

TEST_F(FirebaseTest, UnparsableValuesKeepTheDefaultOrTheValueAppliedEarlierWithAnIssueReport) {
    engine::ScopedLogCapture log;
    WriteValues(R"({"interstitial_timeout": "abc", "group_id": ""})");
    remoteSettings.fetchDelaySeconds = 0.2;
    Build();
    StartStep();
    ASSERT_GE(CompletionTime(5.0), 0.0);
    EXPECT_FLOAT_EQ(adConfig->InterstitialTimeout(), 30.f) << "abc leaves the waiting time at its default";
    EXPECT_TRUE(sink->sent.empty()) << "an empty group sends no segment event";
    // Falling back to the asset's own default is not recorded as a replacement. The list is
    // reached through the class and not through an object, so entries left by another test would
    // show up here.
    EXPECT_TRUE(FirebaseEventsHandler::AffectedParameters().empty());

    // A value applied earlier in the run is the fallback, and the replacement is reported.
    manager->SetDefaultValue("interstitial_timeout", "40");
    // The same "abc" is mapped again, but now 40 is on record as the earlier value. It takes the
    // place of "abc", and that replacement gives one affected parameter and one non-fatal report,
    // unlike the timed-out update, which gives no non-fatal.
    manager->UpdateConfigs(false);
    EXPECT_FLOAT_EQ(adConfig->InterstitialTimeout(), 40.f);
    ASSERT_EQ(FirebaseEventsHandler::AffectedParameters().size(), 1u);
    EXPECT_EQ(FirebaseEventsHandler::AffectedParameters()[0].ReceivedValue, "abc");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "\"parametername\":\"interstitial_timeout\""));
    ASSERT_EQ(suite->NonFatals().size(), 1u);
}

TEST_F(FirebaseTest, MissingDependenciesEndTheStepAtOnceWithTheDefaults) {
    engine::ScopedLogCapture log;
    sdk::AppServices::SetDependencyStatus(sdk::DependencyStatus::UnavailableOther);
    Build();
    // Lets the dependency check answer before the step starts, so the step meets a failure that is
    // already known.
    Wait(0.2);
    EXPECT_FALSE(manager->IsReady().Value());
    StartStep();
    // Completion within 1 s rules out the 3 s token limit as the reason for ending.
    EXPECT_GE(CompletionTime(1.0), 0.0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Could not resolve all Firebase dependencies"));
    EXPECT_FLOAT_EQ(adConfig->InterstitialTimeout(), 30.f);
    EXPECT_EQ(remote->FetchCount(), 0);
}

TEST_F(FirebaseTest, AFailingDefaultAppIsLoggedAndNothingIsWaitedFor) {
    engine::ScopedLogCapture log;
    suiteSettings.defaultAppFails = true;
    Build();
    Wait(0.2);
    EXPECT_FALSE(manager->IsReady().Value());
    // Both flags are raised although nothing was fetched or received. They mean that there is
    // nothing left to wait for, so code waiting on them is released, while IsReady stays false to
    // mark the failure.
    EXPECT_TRUE(manager->IsFetchTried().Value());
    EXPECT_TRUE(manager->IsDeviceTokenReceived().Value());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Error occured while try get FirebaseApp"));
}

}  // namespace
