// What a hostile server costs the game: the region lookup, the remote configuration, the
// monetization value, the cross-promotion configuration and one banner video are each asked of
// the server at ZESTO_REPLY_URL, with the shipped settings (byte limits, time-outs), and the
// run reports the most reply bytes held at once. tools/reply_memory.py runs this program once
// against a silent server and once against each hostile one, each in a process of its own,
// and compares their peak memory side by side.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "framework/geo/GeoRequest.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/ServicesTypes.h"
#include "services/consent/GdprData.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/CrossPromoData.h"
#include "services/crosspromo/CrossPromoStorage.h"
#include "services/crosspromo/cache/CacheNameConverter.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"
#include "services/crosspromo/cache/CrossPromoCachePrimer.h"
#include "services/crosspromo/cache/CrossPromoCacheStorage.h"
#include "services/uaevents/UAEventsConfig.h"
#include "services/uaevents/ValueRequest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// Steps frames of real time until `done` or `seconds` have passed.
void RunUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        engine.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void BM_ServicesAgainstTheReplyServer(benchmark::State& state) {
    const char* base = std::getenv("ZESTO_REPLY_URL");
    if (!base || !*base) {
        state.SkipWithError("ZESTO_REPLY_URL is not set; tools/reply_memory.py sets it");
        return;
    }
    const std::string url = base;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zesto-reply-bench";
    std::filesystem::remove_all(data);
    engine::Application::SetDataDirectory(data.string());
    engine::Log::SetConsoleEnabled(false);
    RegisterServicesTypes();
    for (auto _ : state) {
        engine::ManualClock clock;
        engine::Engine engine(clock);
        engine::HttpClient::ResetPeakBufferedBodyBytes();

        // The consent region, as the consent step asks it.
        auto* links = engine::Resources::Load<GDPR::GdprLinksSettings>("Gdpr/GdprLinksSettings");
        bool regionDone = false;
        auto region = std::make_shared<Orvik::Modules::Core::IpApi::GeoRequest<GDPR::Data::GdprData>>(
            links ? links->RequestTimeoutSeconds() : 3.0, links ? links->m_requestTryCount : 3, url + "/region",
            links ? links->MaxReplyBytes() : 4096, "the consent-region service");
        region->Request([&](const auto&) { regionDone = true; });

        // The remote configuration.
        sdk::RemoteConfigSettings remote = sdk::RemoteConfigSettings::LoadDefault();
        remote.url = url + "/remote";
        remote.fetchDelaySeconds = 0.f;
        sdk::RemoteConfig config;
        config.Configure(remote);
        bool remoteDone = false;
        config.FetchAsync(0.0, [&](sdk::TaskStatus) { remoteDone = true; });

        // The monetization value.
        auto* ua = engine::Resources::Load<CustomPlugins::AdsAndAnalytics::OrvikAds::Configs::UAEventsConfig>(
            "Ads/UAEventsConfig");
        bool valueDone = false;
        auto value = std::make_shared<CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization::ValueRequest>(
            url + "/value", "0123456789abcdef", ua ? ua->MonetizationTimeoutSeconds() : 10.0,
            ua ? ua->MonetizationMaxReplyBytes() : 4096);
        value->SendRequest([&](bool) { valueDone = true; });

        // The cross-promotion configuration, then one banner video.
        auto promo = Vantreo::CrossPromo::Configuration::CrossPromoConfig::LoadShared();
        auto shipped = std::dynamic_pointer_cast<Vantreo::CrossPromo::Configuration::CrossPromoConfig>(promo);
        if (shipped) shipped->SetConfigurationUrl(url + "/crosspromo");
        Vantreo::CrossPromo::Data::CrossPromoStorage storage(promo);
        bool documentDone = false;
        storage.FetchJson([&](auto) { documentDone = true; });
        auto cache = std::make_shared<Vantreo::CrossPromo::Cache::CrossPromoCacheController>(
            std::make_shared<Vantreo::CrossPromo::Cache::CrossPromoCacheStorage>(
                std::make_shared<Vantreo::CrossPromo::Cache::CacheNameConverter>()));
        cache->SetDownloadLimits(promo->MaxVideoBytes(), promo->VideoTimeoutSeconds());
        Vantreo::CrossPromo::Data::CrossPromoData banner;
        banner.BannerUrl = url + "/video.mp4";
        banner.Weight = 1;
        Vantreo::CrossPromo::Cache::CrossPromoCachePrimer primer({banner});
        cache->InitAsync(primer);

        RunUntil(engine,
                 [&] {
                     return regionDone && remoteDone && valueDone && documentDone && cache->QueuedCount() == 0 &&
                            !cache->IsDownloading();
                 },
                 120.0);
        state.counters["peak_buffered_bytes"] = static_cast<double>(engine::HttpClient::PeakBufferedBodyBytes());
        state.counters["all_answered"] = regionDone && remoteDone && valueDone && documentDone ? 1 : 0;
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ServicesAgainstTheReplyServer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
