// Choosing the next banner of a slot whose document lists 50 games, every video already
// cached: the weighted choice, the cache look-up and the hand-over of the banner to the slot's
// listeners. The goal is under 20 microseconds per choice. The baseline beside it copies one
// banner record out of the same list, the bare cost of handing a banner over.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/geo/GeoData.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/CrossPromoDataConverter.h"
#include "services/crosspromo/CrossPromoFeatureProcessor.h"
#include "services/crosspromo/CrossPromoFeatureSelector.h"
#include "services/crosspromo/CrossPromoModel.h"
#include "services/crosspromo/CrossPromoRepository.h"
#include "services/crosspromo/CrossPromoStorage.h"
#include "services/crosspromo/cache/CacheNameConverter.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"
#include "services/crosspromo/cache/CrossPromoCacheStorage.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace Vantreo::CrossPromo;
using nlohmann::json;
// Sets both the length of the generated document and the size the benchmark checks for before it
// times anything.
constexpr int kEntries = 50;

// A fixed level gives the model the same player progress on each run, so progress cannot shift the
// timings.
class Level : public IGameStatsProvider {
public:
    int LastCompletedLevel() const override { return 10; }
};

// The one source of a banner's video address. Document() lists it and Slot names the cached file
// after it, so a change here reaches both; if the two differed, the cache look-up would miss.
std::string Video(int i) { return "https://cdn.example.com/banners/game" + std::to_string(i) + ".mp4"; }

json Document() {
    json banners = json::array();
    for (int i = 0; i < kEntries; ++i) {
        // Weights cycle through 1 to 7: game 0 gets 1, game 6 gets 7, game 7 gets 1 again. Over 50
        // entries that is seven full cycles of 28 plus a final 1, a total weight of 197, so the
        // choice works on uneven weights.
        banners.push_back({{"package", "com.example.game" + std::to_string(i)},
                           {"af_adset", "set"},
                           {"af_ad", "ad"},
                           {"playStoreUrl", "https://play.example.com/game" + std::to_string(i)},
                           {"weight", json::array({{{"segment", "default"}, {"value", 1 + i % 7}}})},
                           {"content", json::array({{{"segment", "default"},
                                                     {"header", "Try game " + std::to_string(i)},
                                                     {"footer", "Free"},
                                                     {"playButton", "Play"},
                                                     {"bannerUrl", Video(i)}}})}});
    }
    // The key contains the prefix that Slot sets on the config and the slot name "menu" that it
    // fetches, so the three have to be changed together.
    return {{"features", {{"crosspromo_menu_android", {{"banners", banners}, {"impressionLimit", 100}}}}}};
}

// Writes the document and videos to disk first, then wires the services over them, so that the
// benchmark loops start from a loaded slot. The listener captures this, so a Slot has to stay
// where it was constructed.
struct Slot {
    Slot() : engine(clock) {
        engine::Log::SetConsoleEnabled(false);
        engine::Log::SetLevel(engine::LogLevel::Warning);
        // mkdtemp replaces the X's in place, which is why this is a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zesto-crosspromo-bench-XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        engine::Application::SetDataDirectory(folder);
        // Reported as offline, so the run rests on the files written below and not on a server.
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        std::filesystem::create_directories(folder + "/cache/crosspromo");
        // The stream is a temporary that closes at the end of the statement, so the document is
        // completely written before the storage is created.
        std::ofstream(folder + "/cache/crosspromo.cfg") << Document().dump();
        Cache::CacheNameConverter names;
        // Names come from the same converter class that the cache storage is given below, which
        // lets a look-up by address find them. One byte of content is enough, as nothing here
        // plays the video.
        for (int i = 0; i < kEntries; ++i) std::ofstream(folder + "/cache/crosspromo/" + names.Encode(Video(i)) + "_t.mp4") << "v";

        auto config = std::make_shared<Configuration::CrossPromoConfig>();
        config->SetFeaturePrefix("crosspromo");
        // The repository and the model share this one cache, just as the storage, processor and
        // selector share one config, so they agree on the cached files and the prefix.
        auto cache = std::make_shared<Cache::CrossPromoCacheController>(
            std::make_shared<Cache::CrossPromoCacheStorage>(std::make_shared<Cache::CacheNameConverter>()));
        auto repository = std::make_shared<Data::CrossPromoRepository>(
            cache, std::make_shared<Data::CrossPromoStorage>(config),
            std::make_shared<Data::CrossPromoFeatureProcessor>(config, std::make_shared<Data::CrossPromoFeatureSelector>(config),
                                                               std::make_shared<Modules::Core::IpApi::Data::GeoData>()));
        model = std::make_unique<CrossPromoModel>(repository, std::make_shared<Level>(), cache);
        model->Init();
        // Nothing steps the engine between here and the benchmark's check, so the fetch has to
        // finish within the constructor for the slot to count as loaded.
        model->FetchCrossPromo("menu");
        // Keeps only the address of the banner, so the listener adds almost nothing to the
        // measured time. The pointer is never dereferenced, only handed to DoNotOptimize.
        listener = model->OnCrossPromoLoaded.Subscribe([this](const Data::CrossPromoBanner& b) { shown = &b; });
        repository->GetCrossPromo("menu", [this](std::vector<Data::CrossPromoData> list) { banners = std::move(list); });
    }
    ~Slot() {
        // The model goes first, while the application still has its data directory and the folder
        // still exists.
        model.reset();
        engine::Application::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Declared before the engine because the engine is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    engine::ManualClock clock;
    engine::Engine engine;
    std::string folder;
    std::unique_ptr<CrossPromoModel> model;
    std::vector<Data::CrossPromoData> banners;
    const Data::CrossPromoBanner* shown = nullptr;
    engine::Subscription listener;
};

void ChooseNextBannerOf50(benchmark::State& state) {
    Slot slot;
    // An empty slot would give a very fast and meaningless figure, so the run is reported as an
    // error instead.
    if (slot.banners.size() != kEntries || !slot.model->CurrentBanner()) {
        state.SkipWithError("the slot did not load its 50 banners");
        return;
    }
    for (auto _ : state) {
        // The choice raises OnCrossPromoLoaded, whose listener writes shown; passing shown to
        // DoNotOptimize keeps that write from being dropped.
        slot.model->NextBanner();
        benchmark::DoNotOptimize(slot.shown);
    }
}
BENCHMARK(ChooseNextBannerOf50);

void BaselineCopyOneBanner(benchmark::State& state) {
    Slot slot;
    size_t i = 0;
    for (auto _ : state) {
        // The index walks the list and wraps, 49 being followed by 50 % 50 = 0, so the figure
        // averages over the records instead of one that stays hot in the CPU cache.
        auto banner = Data::CrossPromoDataConverter::ConvertToBanner(slot.banners[i++ % slot.banners.size()], "x");
        benchmark::DoNotOptimize(banner);
    }
}
BENCHMARK(BaselineCopyOneBanner);

}  // namespace

BENCHMARK_MAIN();
