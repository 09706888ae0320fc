/*
 * Checks what the sinks hand to their services: the form each parameter value takes, how the
 * attribution manager starts and reports revenue, and that keys and device tokens stay out of logs
 * and queue files. The first tests use the sinks from Build(); later ones make a single component
 * by hand, because its key, address or configuration must be in place before its first frame. The
 * last test uses no fixture and installs the shipped templates into a container of its own, so it
 * also has to restore the process-wide state it changes.
 */
#include "AnalyticsFixture.h"

#include "engine/di/SignalBus.h"
#include "framework/ads/AdsInitedSignal.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/ServicesTypes.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "framework/startup/CoreInstaller.h"

#include <limits>

using namespace analyticstest;
using Orvik::Analytics::Appsflyer::AppsFlyerManager;
using Orvik::Analytics::Appsflyer::Configs::AppsFlyerConfig;

namespace {

// One parameter value with the two forms expected of it: text for the attribution service, and a
// typed value for the hosted suite.
struct ValueCase {
    const char* label;
    AnalyticsValue value;
    std::string text;           // what the attribution service receives
    sdk::AppAnalytics::Value typed;  // what the hosted suite receives
};

}  // namespace

TEST_F(AnalyticsScene, ParameterValuesReachTheAttributionAndHostedServicesInTheirKinds) {
    Build();
    readiness->ready.SetValue(true);
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    // The two expected forms can differ. 0.1 + 0.2 is written as "0.3" for the attribution
    // service, while the hosted suite gets the unrounded double. The largest uint64_t does not fit
    // into int64_t, so the hosted suite receives it as text, as it does for null and for flags.
    const ValueCase cases[] = {
        {"none", nullptr, "NULL", std::string("NULL")},
        {"a float 0.5", 0.5f, "0.5", 0.5},
        // A float prints by its own shortest text; the hosted suite takes it widened.
        {"a float 0.1", 0.1f, "0.1", static_cast<double>(0.1f)},
        {"a float revenue 0.0123", 0.0123f, "0.0123", static_cast<double>(0.0123f)},
        {"a large float", 3.0e20f, "3e+20", static_cast<double>(3.0e20f)},
        {"a double 0.1", 0.1, "0.1", 0.1},
        {"a double with many digits", 0.1 + 0.2, "0.3", 0.1 + 0.2},
        {"a whole number", 42, "42", int64_t{42}},
        {"a negative 64-bit number", int64_t{-9000000000}, "-9000000000", int64_t{-9000000000}},
        {"an unsigned beyond the signed range", std::numeric_limits<uint64_t>::max(), "18446744073709551615",
         std::string("18446744073709551615")},
        {"a flag", true, "True", std::string("True")},
        {"a text", "x", "x", std::string("x")},
    };
    for (const auto& c : cases) {
        attributionSdk->ClearRecords();
        appSdk->ClearRecords();
        // UA is the flag that both the attribution and the hosted sink carry, so one event tests
        // both forms of the value.
        Hub().CustomEvent("v", AnalyticsParameters{{"p", c.value}}, AnalyticsType::UA, false);
        // The size is asserted before the element is read, since indexing an empty vector is
        // undefined.
        ASSERT_EQ(attributionSdk->Events().size(), 1u) << c.label;
        EXPECT_EQ(attributionSdk->Events()[0].values.at("p"), c.text) << c.label;
        ASSERT_EQ(appSdk->Events().size(), 1u) << c.label;
        EXPECT_EQ(appSdk->Events()[0].parameters.at(0).value, c.typed) << c.label;
    }
}

TEST_F(AnalyticsScene, FloatParametersReadAsTheirShortestTextAtEverySink) {
    Build();
    readiness->ready.SetValue(true);
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    Frames(5);  // the social SDK starts
    engine::ScopedLogCapture log;
    // All does not contain the social flag, so it is added here; the casts are needed to combine
    // the two values as integers.
    const auto every = static_cast<AnalyticsType>(static_cast<int>(AnalyticsType::All) | static_cast<int>(AnalyticsType::Facebook));
    Hub().CustomEvent("ad_monetization_value", AnalyticsParameters{{"af_revenue", 0.0123f}, {"share", 0.1f}}, every, false);

    ASSERT_EQ(attributionSdk->Events().size(), 1u);
    EXPECT_EQ(attributionSdk->Events()[0].values.at("af_revenue"), "0.0123");
    EXPECT_EQ(attributionSdk->Events()[0].values.at("share"), "0.1");
    ASSERT_EQ(productSdk->Logged().size(), 1u);
    // Reading the value back through dump() shows the digits as they would be written out, which a
    // comparison of numbers would hide.
    EXPECT_EQ(productSdk->Logged()[0].properties.at("af_revenue").dump(), "0.0123");
    EXPECT_EQ(productSdk->Logged()[0].properties.at("share").dump(), "0.1");
    ASSERT_EQ(socialSdk->Events().size(), 1u);
    EXPECT_EQ(socialSdk->Events()[0].parameters.at("af_revenue").dump(), "0.0123");
    ASSERT_EQ(appSdk->Events().size(), 1u);
    // The hosted suite takes doubles, so here the widened float is right and the short text is not
    // expected.
    EXPECT_EQ(appSdk->Events()[0].parameters.at(0).value, sdk::AppAnalytics::Value(static_cast<double>(0.0123f)));
    // 0.0123f widened to a double starts with 0.0122999, so finding these digits would mean that a
    // sink logged the widened value.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "0.0122999")) << "no sink's log line shows the widened digits";
}

TEST_F(AnalyticsScene, TheAttributionManagerStartsTheServiceKeepsItsConversionDataAndLogsRevenue) {
    attributionSdk->Settings().conversionData = {{"media_source", "ads_net"}, {"af_status", "Non-organic"}};
    // Long enough that the data is still absent after the first frame, and short enough that it
    // has arrived after five.
    attributionSdk->Settings().conversionDelaySeconds = 0.1;
    auto bus = std::make_shared<engine::SignalBus>();
    bus->DeclareSignal<Orvik::Core::Ads::Signals::AdsInitedSignal>().OptionalSubscriber();
    auto config = std::make_shared<AppsFlyerConfig>();
    config->Key.m_iosKey = "DEV-KEY-SECRET";
    config->AppId.m_appStoreAppId = "123456";
    config->m_isDebugging = true;

    engine::ScopedLogCapture log;
    // The scene owns the component; this plain pointer is declared outside the block only so that
    // the checks below can use it.
    AppsFlyerManager* manager = nullptr;
    {
        // Lives just as long as this block, in which the manager is given its SDK, configuration
        // and bus. No frame runs until all three are set.
        engine::LifecycleSuspension building;
        manager = scene->CreateGameObject("Appsflyer")->AddComponent<AppsFlyerManager>();
        manager->SetSdk(attributionSdk);
        manager->SetConfig(config);
        manager->SetSignalBus(bus);
    }
    Frames(1);
    EXPECT_TRUE(attributionSdk->IsStarted());
    EXPECT_EQ(attributionSdk->AppId(), "123456");
    EXPECT_TRUE(attributionSdk->IsDebug());
    // Empty until the service answers, so callers have to test the optional before they read it.
    EXPECT_FALSE(manager->ConversionDataDictionary().has_value());
    Frames(4);
    ASSERT_TRUE(manager->ConversionDataDictionary().has_value());
    EXPECT_EQ(manager->ConversionDataDictionary()->at("media_source"), "ads_net");
    ASSERT_FALSE(attributionSdk->SdkLog().empty());
    // The manager also reports the callback to the SDK's own log, and it must be the latest entry
    // there.
    EXPECT_EQ(attributionSdk->SdkLog().back().first, "onConversionDataSuccess");

    // Starting the attribution service does not start ad revenue reporting; that waits for the
    // signal that the ads are initialised.
    EXPECT_EQ(attributionSdk->AdRevenueStarts(), 0);
    // The handler runs inside Fire(), as no frame is stepped before the result is read.
    bus->Fire(Orvik::Core::Ads::Signals::AdsInitedSignal{"Applovin"});
    EXPECT_EQ(attributionSdk->AdRevenueKinds(), (std::vector<int>{0}));
    // Revenue reporting takes its debug switch from the same configuration flag as the service
    // itself.
    EXPECT_TRUE(attributionSdk->AdRevenueDebug());

    manager->LogAdRevenue("net", 0.25, "USD", AnalyticsParameters{{"ad_format", "REWARDED"}, {"n", 3}});
    ASSERT_EQ(attributionSdk->Revenues().size(), 1u);
    const auto& revenue = attributionSdk->Revenues()[0];
    EXPECT_EQ(revenue.networkName, "net");
    // Revenue is passed on as a number, while the additional parameters become text: 3 arrives as
    // "3".
    EXPECT_DOUBLE_EQ(revenue.revenue, 0.25);
    EXPECT_EQ(revenue.values.at("ad_format"), "REWARDED");
    EXPECT_EQ(revenue.values.at("n"), "3");
    // The capture began before the manager was created, so it covers the whole start, debug mode
    // included.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "DEV-KEY-SECRET")) << "a key is never logged";
}

TEST_F(AnalyticsScene, AFailedConversionIsOnlyLogged) {
    // Both settings are made before the manager exists, since the conversion is requested when it
    // starts.
    attributionSdk->Settings().conversionFails = true;
    attributionSdk->Settings().conversionError = "timeout";
    auto config = std::make_shared<AppsFlyerConfig>();
    engine::ScopedLogCapture log;
    AppsFlyerManager* manager = nullptr;
    {
        engine::LifecycleSuspension building;
        manager = scene->CreateGameObject("Appsflyer")->AddComponent<AppsFlyerManager>();
        manager->SetSdk(attributionSdk);
        manager->SetConfig(config);
    }
    Frames(20);
    // A failure leaves the dictionary without a value, which is how callers can tell it from
    // conversion data that arrived empty.
    EXPECT_FALSE(manager->ConversionDataDictionary().has_value());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Appsflyer onConversionDataFail, error: timeout"));
}

TEST_F(AnalyticsScene, TheProductAnalyticsKeyIsSentButNeverLogged) {
    {
        // Built by hand instead of with Build(), so that key, address and client are set before
        // the sink first runs.
        engine::LifecycleSuspension building;
        amplitude = scene->CreateGameObject("Amplitude")->AddComponent<Amplitude>();
        amplitude->AmplitudeKey.m_iosKey = "AMP-KEY-SECRET";
        amplitude->ProdUrl = "http://127.0.0.1:9/events";
        amplitude->SetClient(productSdk);
    }
    engine::ScopedLogCapture log;
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    Hub().CustomEvent("e", {}, AnalyticsType::Amplitude, false);
    Frames(3);
    EXPECT_EQ(productSdk->Url(), "http://127.0.0.1:9/events");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "AMP-KEY-SECRET"));
}

TEST_F(AnalyticsScene, WhileTheProductAnalyticsServiceCannotBeReachedItsQueueFileHoldsNoDeviceToken) {
    // The token is present in the stored preferences and in the event itself, so the queue file
    // could pick it up from either place.
    engine::PlayerPrefs::SetString("firebase_device_token", "secret-device-token");
    {
        engine::LifecycleSuspension building;
        amplitude = scene->CreateGameObject("Amplitude")->AddComponent<Amplitude>();
        amplitude->ProdUrl = "http://127.0.0.1:9/events";  // nothing listens there
        amplitude->SetClient(productSdk);
    }
    Hub().OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    Hub().CustomEvent("bi_install", AnalyticsParameters{{"appsflyer_device_id", "device-1"},
                                                        {"firebase_device_token", "secret-device-token"}},
                      AnalyticsType::Amplitude, false);
    // Gives the sending attempts time to fail, after which the event has to be still in the queue.
    Frames(20);
    // Writes the queue out now, so that the file can be read without ending the run.
    productSdk->SaveQueue();
    const std::string kept = testsupport::TempFolder::Read(productSdk->QueueFilePath());
    // This check gives the next one its meaning: an empty file would hold no token either.
    EXPECT_NE(kept.find("bi_install"), std::string::npos) << "the event waits in the queue";
    EXPECT_EQ(kept.find("secret-device-token"), std::string::npos);
}

TEST(OrvikAdsInstallerTest, ShippedContentPutsTheHubInPlaceOfTheNoOpAndMakesTheListedSinks) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    engine.CreateScene("start");
    // Preferences in memory and a temporary data folder keep the machine's real ones out of the
    // test. They are set before the container starts.
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
    testsupport::TempFolder data("zesto-installer");
    engine::Application::SetDataDirectory(data.Path().string());
    // Comes before the templates are loaded, which are made of components of these types.
    RegisterServicesTypes();
    engine::ScopedLogCapture log;

    engine::Container container;
    // The core bindings go in first, as the hub's installer below replaces one of them.
    Orvik::Core::Installers::CoreInstaller().InstallBindings(container);
    for (const char* path : {"Installers/OrvikAdsInstaller", "Installers/AppsflyerInstaller", "Installers/FacebookInstaller"}) {
        auto* installer = engine::ProjectContext::LoadInstallerTemplate(path);
        ASSERT_NE(installer, nullptr) << path;
        installer->InstallBindings(container);
    }
    container.Start();
    engine.Step(0.05f);

    // Compares addresses: the container must hand out the very hub that the sinks join, not a
    // second one.
    EXPECT_EQ(container.Resolve<Orvik::Core::Platform::Interfaces::IAnalytics>().get(), OrvikAdsAnalytics::Instance().get());
    std::vector<std::string> flags;
    for (auto* sink : OrvikAdsAnalytics::Instance()->Managers()) flags.push_back(sink->FlagName());
    // The order is part of the check, and there is no hosted sink among those the shipped content
    // creates.
    EXPECT_EQ(flags, (std::vector<std::string>{"amplitude", "appsflyer", "facebook"}));
    EXPECT_NE(AppsFlyerManager::Instance(), nullptr);
    EXPECT_NE(FacebookManager::Instance(), nullptr);
    auto revenueLoggers = container.ResolveAll<Orvik::Core::Platform::Interfaces::IAdRevenueLogger>();
    // Exactly one logger may be bound, otherwise the same ad revenue could be reported more than
    // once.
    EXPECT_EQ(revenueLoggers.size(), 1u);
    auto product = container.Resolve<sdk::ProductAnalytics>();
    EXPECT_TRUE(product->IsInitialized());
    EXPECT_EQ(product->Url(), "") << "a fresh run sends nothing";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    // Both are process-wide, so they are put back here for the tests that run after this one in
    // the same process.
    engine::Application::Reset();
    engine::PlayerPrefs::SetBackend(nullptr);
}
