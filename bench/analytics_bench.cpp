// Routing one game event through the analytics hub to its four sinks, each over its service
// stand-in, with consent given and every service ready. The goal is under 5 microseconds per
// event on the main thread. The baseline beside it hands the same event to the framework's
// no-op analytics, so the figure can be read against the bare cost of building the call.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/analytics/OrvikAnalitycsDummy.h"
#include "sdk/appanalytics/AppAnalytics.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/productanalytics/ProductAnalytics.h"
#include "sdk/social/SocialEvents.h"
#include "services/analytics/AmplitudeAnalyticsManager.h"
#include "services/analytics/AppsflyerAnalyticsManager.h"
#include "services/analytics/FacebookAnalyticsManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/analytics/IFirebaseReadiness.h"
#include "services/analytics/OrvikAdsAnalytics.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Orvik::Core::Platform::Analytics::AnalyticsParameters;
using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;

// Every sink's flag: All (28) and the social network's (1).
constexpr AnalyticsType kFourSinks = AnalyticsType::All | AnalyticsType::Facebook;
// Records are emptied this often so memory stays flat over millions of events.
constexpr int64_t kClearEvery = 4096;

class Ready : public IFirebaseReadiness {
public:
    const engine::rx::ReactiveProperty<bool>& IsReady() const override { return ready; }
    engine::rx::ReactiveProperty<bool> ready{true};
};

AnalyticsParameters GameEvent() {
    return {{"level_number", 12},      {"coins", 340},          {"character", "Zombie"},
            {"ball", "Star Ball"},     {"event_timestamp", int64_t{1735480000000}},
            {"challenge_level_number", 3}, {"placement", "revive"}};
}

void RouteOneEventToFourSinks(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::ManualClock clock;
    engine::Engine engine(clock);
    engine::Scene& scene = engine.CreateScene("bench");
    auto product = std::make_shared<sdk::ProductAnalytics>();
    auto attribution = std::make_shared<sdk::Attribution>();
    sdk::SocialEventsSettings socialSettings;
    socialSettings.initDelaySeconds = 0.0;
    auto social = std::make_shared<sdk::SocialEvents>(socialSettings);
    auto hosted = std::make_shared<sdk::AppAnalytics>();
    {
        engine::LifecycleSuspension building;
        auto* facebookManager = scene.CreateGameObject("FacebookManager")
                                    ->AddComponent<Orvik::Analytics::Facebook::FacebookManager>();
        facebookManager->SetSdk(social);
        scene.CreateGameObject("Amplitude")
            ->AddComponent<CustomPlugins::AdsAndAnalytics::OrvikAds::Scripts::AmplitudeAnalyticsManager>()
            ->SetClient(product);
        scene.CreateGameObject("Appsflyer")->AddComponent<AppsflyerAnalyticsManager>()->SetSdk(attribution);
        scene.CreateGameObject("Facebook")->AddComponent<FacebookAnalyticsManager>()->SetFacebookManager(facebookManager);
        auto* firebase = scene.CreateGameObject("Firebase")->AddComponent<FirebaseAnalyticsManager>();
        firebase->SetReadiness(std::make_shared<Ready>());
        firebase->SetSdk(hosted);
    }
    auto hub = OrvikAdsAnalytics::Instance();
    hub->OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);  // the social SDK answers its start
    if (hub->Managers().size() != 4 || !social->IsInitialized()) {
        state.SkipWithError("the four sinks are not all ready");
        return;
    }
    const AnalyticsParameters parameters = GameEvent();
    int64_t n = 0;
    for (auto _ : state) {
        hub->CustomEvent("LEVEL_COMPLETED", parameters, kFourSinks, true);
        if (++n % kClearEvery == 0) {
            product->ClearRecords();
            attribution->ClearRecords();
            social->ClearRecords();
            hosted->ClearRecords();
        }
    }
    if (product->Logged().empty() && n % kClearEvery != 0) state.SkipWithError("no event reached the sinks");
    engine::Log::SetLevel(engine::LogLevel::Info);
}

void RouteOneEventToTheNoOp(benchmark::State& state) {
    Modules::Core::Scripts::OrvikAnalitycsDummy dummy;
    Orvik::Core::Platform::Interfaces::IAnalytics& analytics = dummy;
    const AnalyticsParameters parameters = GameEvent();
    for (auto _ : state) {
        AnalyticsParameters copy = parameters;  // what the hub's event makes of the call
        analytics.CustomEvent("LEVEL_COMPLETED", copy, kFourSinks, true);
        benchmark::DoNotOptimize(copy);
    }
}

}  // namespace

BENCHMARK(RouteOneEventToTheNoOp);
BENCHMARK(RouteOneEventToFourSinks);
BENCHMARK_MAIN();
