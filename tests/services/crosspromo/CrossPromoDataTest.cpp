/*
 * Checks how a promo document becomes a banner that a slot may show. The early tests call the pure
 * steps directly: parsing features, choosing country segments, matching slot keys and picking by
 * weight. The model fixture then joins storage, repository, cache and model over a loopback
 * server; a fetch reads the document, the video is downloaded and the model publishes a banner
 * that points to the local file. The storage tests reuse that fixture to show that a bad reply
 * leaves the last good copy on disk in use. Everything asynchronous advances only while a test
 * steps the engine.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/geo/GeoData.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/CrossPromoFeature.h"
#include "services/crosspromo/CrossPromoFeatureProcessor.h"
#include "services/crosspromo/CrossPromoFeatureSelector.h"
#include "services/crosspromo/CrossPromoModel.h"
#include "services/crosspromo/CrossPromoRepository.h"
#include "services/crosspromo/CrossPromoStorage.h"
#include "services/crosspromo/cache/CacheNameConverter.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"
#include "services/crosspromo/cache/CrossPromoCacheStorage.h"
#include "support/TempFolder.h"
#include "tests/services/crosspromo/PromoServer.h"
#include "engine/platform/HttpClient.h"
#include "support/HostileServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <thread>

namespace {

using crosspromotest::Mp4;

using nlohmann::json;
using Vantreo::CrossPromo::CrossPromoModel;
using Vantreo::CrossPromo::Configuration::CrossPromoConfig;
using Vantreo::CrossPromo::Data::CrossPromoData;
using Vantreo::CrossPromo::Data::CrossPromoFeatureProcessor;
using Vantreo::CrossPromo::Data::CrossPromoFeatureSelector;
using Vantreo::CrossPromo::Data::CrossPromoStorage;
using Vantreo::CrossPromo::RemoteConfig::Model::CrossPromoFeature;

// Braces holding only pairs that start with a string become a JSON object in this library. The
// other fields are derived from the package name, so a test can tell which entry a banner came
// from.
json Entry(const std::string& package, json weights, json contents) {
    return {{"package", package}, {"af_adset", "set_" + package}, {"af_ad", "ad_" + package},
            {"playStoreUrl", "https://play.example.com/" + package}, {"weight", std::move(weights)},
            {"content", std::move(contents)}};
}
json Content(const std::string& segment, const std::string& header, const std::string& video) {
    return {{"segment", segment}, {"header", header}, {"footer", "f"}, {"playButton", "Play"}, {"bannerUrl", video}};
}

// Parses a feature that the test expects to be valid. A failure is recorded with its message and
// an empty feature is returned, so the calling test goes on to its own checks. ASSERT cannot be
// used here, because it needs a function returning void.
CrossPromoFeature Feature(const json& value) {
    std::string error;
    auto f = CrossPromoFeature::FromJson(value, error);
    EXPECT_TRUE(f) << error;
    return f.value_or(CrossPromoFeature{});
}

// Content and weight are looked up separately. In the "none" row the content comes from
// country_none while the weight falls back to default, giving header "N" with weight 4. An entry
// needs both; if either is absent it is left out. The country code is upper case, the segment name
// lower case: "US" selects "country_us".
TEST(CrossPromoSegmentationTest, EachEntryTakesItsCountrySegmentElseDefault) {
    struct Case {
        const char* name;
        json content;
        json weight;
        std::string country;
        std::string header;  // empty: the entry is left out
        double weightValue;
    };
    // The explicit json::array calls keep lists as arrays, where plain braces could be read as an
    // object.
    const std::vector<Case> cases = {
        {"country and default", json::array({Content("default", "D", "d"), Content("country_us", "US", "u")}),
         json::array({{{"segment", "default"}, {"value", 1}}, {{"segment", "country_us"}, {"value", 7}}}), "US", "US", 7},
        {"default only", json::array({Content("default", "D", "d")}), json::array({{{"segment", "default"}, {"value", 2}}}),
         "US", "D", 2},
        {"country only", json::array({Content("country_us", "US", "u")}),
         json::array({{{"segment", "country_us"}, {"value", 3}}}), "US", "US", 3},
        {"failed lookup reads country_none", json::array({Content("country_none", "N", "n"), Content("default", "D", "d")}),
         json::array({{{"segment", "default"}, {"value", 4}}}), "none", "N", 4},
        {"another country, no default", json::array({Content("country_de", "DE", "x")}),
         json::array({{{"segment", "country_de"}, {"value", 1}}}), "US", "", 0},
        {"content but no weight", json::array({Content("default", "D", "d")}), json::array(), "US", "", 0},
    };
    for (const auto& k : cases) {
        // The four limits stand beside the banners, not inside them; segmentation copies them into
        // each resulting banner.
        json value = {{"banners", json::array({Entry("com.other.game", k.weight, k.content)})}, {"minLevelNumber", 3},
                      {"impressionLimit", 5}, {"clickLimit", 2}, {"repeat", 4}};
        const CrossPromoFeature feature = Feature(value);
        auto banners = CrossPromoFeatureProcessor::ApplySegmentation(feature, feature.banners, k.country);
        if (k.header.empty()) {
            EXPECT_TRUE(banners.empty()) << k.name;
            continue;
        }
        ASSERT_EQ(banners.size(), 1u) << k.name;
        const CrossPromoData& d = banners[0];
        EXPECT_EQ(d.Header, k.header) << k.name;
        EXPECT_EQ(d.Weight, k.weightValue) << k.name;
        EXPECT_EQ(d.PackageName, "com.other.game");
        EXPECT_EQ(d.StoreUrl, "https://play.example.com/com.other.game");
        EXPECT_EQ(d.CampaignId, "set_com.other.game");
        EXPECT_EQ(d.Ad, "ad_com.other.game");
        // Four different numbers, so limits copied into the wrong field would show up.
        EXPECT_EQ(std::tie(d.MinLevelNumber, d.ImpressionLimit, d.ClickLimit, d.Repeat), std::make_tuple(3, 5, 2, 4));
    }
}

TEST(CrossPromoFeatureTest, MembersMatchWithoutCaseAndWrongTypesAreRefused) {
    const CrossPromoFeature f = Feature(json::parse(R"({"BANNERS": [{"Package": "p", "AF_ADSET": "s",
        "Weight": [{"Segment": "default", "VALUE": 2.5}]}], "MinLevelNumber": 4, "repeat": null})"));
    ASSERT_EQ(f.banners.size(), 1u);
    EXPECT_EQ(f.banners[0].package, "p");
    EXPECT_EQ(f.banners[0].campaignId, "s");
    // Uses at, so a missing weight raises an exception instead of reading outside the list.
    EXPECT_EQ(f.banners[0].weight.at(0).value, 2.5);
    EXPECT_EQ(f.minLevelNumber, 4);
    EXPECT_EQ(f.repeat, 0) << "null and missing numbers read as 0";
    EXPECT_EQ(f.clickLimit, 0);

    // Each text breaks one rule: the root, the list and its entries, a number given as text, a
    // fraction, a value beyond the 32-bit maximum of 2147483647, and wrong types deeper inside.
    // One bad member refuses the whole feature.
    for (const char* bad : {R"([])", R"({"banners": {}})", R"({"banners": [1]})", R"({"minLevelNumber": "5"})",
                            R"({"impressionLimit": 1.5})", R"({"clickLimit": 99999999999})",
                            R"({"banners": [{"package": 7}]})", R"({"banners": [{"weight": [{"value": "x"}]}]})",
                            R"({"banners": [{"content": [{"bannerUrl": []}]}]})"}) {
        std::string error;
        EXPECT_FALSE(CrossPromoFeature::FromJson(json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Replaces the postfix through the virtual method, so one build can compare two postfixes whatever
// platform it runs on.
class PostfixSelector : public CrossPromoFeatureSelector {
public:
    PostfixSelector(std::shared_ptr<CrossPromoConfig> config, std::string postfix)
        : CrossPromoFeatureSelector(std::move(config)), postfix_(std::move(postfix)) {}
    std::string FeaturePostfix() const override { return postfix_; }

private:
    std::string postfix_;
};

// With prefix "P" and postfix "android", "P_menu_android" leaves "menu" once both ends and their
// underscores are removed. The ending must match in full, so a key for "android_b" is not taken by
// the plain selector, nor the reverse.
TEST(CrossPromoFeatureSelectorTest, KeysNameTheirSlotBetweenPrefixAndPostfix) {
    auto config = std::make_shared<CrossPromoConfig>();
    config->SetFeaturePrefix("P");
    PostfixSelector plain(config, "android");
    PostfixSelector option(config, "android_b");
    struct Case {
        std::string key;
        bool plainMatches;
        bool optionMatches;
        std::string plainName;
    };
    // "Pandroid" is 8 characters, exactly prefix 1 plus postfix 7, so it matches both ends but has
    // no room for the two underscores.
    const std::vector<Case> cases = {
        {"P_menu_android", true, false, "menu"},  {"P_menu_android_b", false, true, ""},
        {"P_restart_android", true, false, "restart"}, {"Q_menu_android", false, false, ""},
        {"Pandroid", true, false, ""},  // too short to hold a name: empty, not a read past the key
    };
    for (const auto& k : cases) {
        EXPECT_EQ(plain.IsCrossPromo(k.key), k.plainMatches) << k.key;
        EXPECT_EQ(option.IsCrossPromo(k.key), k.optionMatches) << k.key;
        // A name is checked only for keys that match.
        if (k.plainMatches) EXPECT_EQ(plain.CrossPromoName(k.key), k.plainName) << k.key;
    }
    EXPECT_EQ(option.CrossPromoName("P_menu_android_b"), "menu");
    EXPECT_EQ(plain.CrossPromoName("P"), "P");
}

// The unit value is scaled by the sum of the non-negative weights, and the first entry whose
// running sum reaches it wins. For {1, 3} the sum is 4: 0.25 gives 1, which g0 just reaches, while
// 0.26 gives 1.04 and goes to g1. Negative weights are passed over, so {-5, 2} at 0 chooses g1. A
// zero weight can win only when the scaled value is 0, as in {0, 0}. With no usable entry the
// result is null.
TEST(CrossPromoWeightTest, TheRandomValueWalksTheNonNegativeWeights) {
    auto make = [](std::vector<double> weights) {
        std::vector<CrossPromoData> list;
        for (size_t i = 0; i < weights.size(); ++i) {
            CrossPromoData d;
            d.PackageName = "g" + std::to_string(i);
            d.Weight = weights[i];
            list.push_back(d);
        }
        return list;
    };
    struct Case {
        std::vector<double> weights;
        double unit;
        std::string chosen;  // empty: no choice
    };
    const std::vector<Case> cases = {
        {{1, 3}, 0.0, "g0"},   {{1, 3}, 0.25, "g0"},  {{1, 3}, 0.26, "g1"},  {{1, 3}, 1.0, "g1"},
        {{0, 1}, 0.0, "g0"},   {{0, 1}, 0.01, "g1"},  {{-5, 2}, 0.0, "g1"},  {{2, -1, 2}, 0.75, "g2"},
        {{-1, -2}, 0.5, ""},   {{}, 0.5, ""},         {{0, 0}, 0.7, "g0"},
    };
    for (const auto& k : cases) {
        auto list = make(k.weights);
        // The candidates point into list, which must therefore stay alive and unchanged while they
        // are used.
        std::vector<const CrossPromoData*> candidates;
        for (auto& d : list) candidates.push_back(&d);
        const CrossPromoData* chosen = CrossPromoModel::GetWeightedBanner(candidates, k.unit);
        EXPECT_EQ(chosen ? chosen->PackageName : "", k.chosen) << "unit " << k.unit;
    }
}

// Stands in for the player's progress. The model holds the same object, so changing level affects
// its next decision without rebuilding anything.
class StatsProvider : public Vantreo::CrossPromo::IGameStatsProvider {
public:
    int LastCompletedLevel() const override { return level; }
    int level = 0;
};

// The whole data side over loopback: document, cache and one slot model.
class CrossPromoModelTest : public ::testing::Test {
protected:
    // The configuration is complete before the repository is built from it. Config and country
    // data are shared pointers, so tests can still change settings later and have the storage see
    // them.
    CrossPromoModelTest() : engine(clock) {
        engine::Application::SetDataDirectory(data.Path().string());
        config->SetFeaturePrefix("crosspromo");
        config->SetConfigurationUrl(server.Url("/config"));
        geo->Country = "US";
        cache = std::make_shared<Vantreo::CrossPromo::Cache::CrossPromoCacheController>(
            std::make_shared<Vantreo::CrossPromo::Cache::CrossPromoCacheStorage>(
                std::make_shared<Vantreo::CrossPromo::Cache::CacheNameConverter>()));
        repository = std::make_shared<Vantreo::CrossPromo::Data::CrossPromoRepository>(
            cache, std::make_shared<CrossPromoStorage>(config),
            std::make_shared<CrossPromoFeatureProcessor>(config, std::make_shared<CrossPromoFeatureSelector>(config), geo));
    }
    // Tests also change the application identifier and the network state and do not put them back
    // themselves; they count on this reset.
    ~CrossPromoModelTest() override { engine::Application::Reset(); }

    // Wraps the slots under "features", the member that the storage reads.
    void Serve(const json& features) { server.SetDocument("/config", json{{"features", features}}.dump()); }
    // Builds one slot and registers a video for each package, so that any banner chosen can be
    // downloaded. All weights are 1, which gives every package the same chance. A limit that is
    // left out is read as 0.
    json Slot(std::vector<std::string> packages, json limits) {
        json banners = json::array();
        for (auto& p : packages) {
            server.SetVideo("/" + p + ".mp4", {Mp4("video of ") + p, "\"" + p + "\""});
            banners.push_back(Entry(p, json::array({{{"segment", "default"}, {"value", 1}}}),
                                    json::array({Content("default", "Play " + p, server.Url("/" + p + ".mp4"))})));
        }
        limits["banners"] = banners;
        return limits;
    }
    // Every model made here shares the fixture's repository, cache and statistics, as the slots of
    // one application would.
    std::unique_ptr<CrossPromoModel> Model() {
        auto model = std::make_unique<CrossPromoModel>(repository, stats, cache);
        model->Init();
        return model;
    }
    // Allows 3000 x 0.1 = 300 s of engine time, enough for several downloads that wait for one
    // another.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.1f, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Step(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }

    testsupport::TempFolder data{"zesto-crosspromo-model"};
    engine::ManualClock clock;
    engine::Engine engine;
    crosspromotest::PromoServer server;
    std::shared_ptr<CrossPromoConfig> config = std::make_shared<CrossPromoConfig>();
    std::shared_ptr<Modules::Core::IpApi::Data::GeoData> geo = std::make_shared<Modules::Core::IpApi::Data::GeoData>();
    std::shared_ptr<StatsProvider> stats = std::make_shared<StatsProvider>();
    // Cache and repository are declared last and so released first, while the engine and the
    // server still exist.
    std::shared_ptr<Vantreo::CrossPromo::Cache::CrossPromoCacheController> cache;
    std::shared_ptr<Vantreo::CrossPromo::Data::CrossPromoRepository> repository;
};

TEST_F(CrossPromoModelTest, SlotLimitsRefuseInTheirOrder) {
    Serve({{"crosspromo_menu_android",
            Slot({"com.one"}, {{"minLevelNumber", 5}, {"impressionLimit", 2}, {"clickLimit", 1}, {"repeat", 3}})}});
    auto model = Model();
    std::vector<std::string> loaded;
    // Subscribed before the fetch, so the event cannot come too early to be seen.
    auto sub = model->OnCrossPromoLoaded.Subscribe([&](const auto& banner) { loaded.push_back(banner.PackageName); });
    model->FetchCrossPromo("menu");
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
    ASSERT_TRUE(model->CurrentBanner());
    // BannerUrl is read as a file here: in the published banner the web address has given way to
    // the path of the cached video.
    EXPECT_EQ(testsupport::TempFolder::Read(model->CurrentBanner()->BannerUrl), Mp4("video of com.one"));

    struct Case {
        int level, impressions, clicks, requests;
        bool shows;
        const char* message;
    };
    // The counters hold what has already happened, and the check counts the coming event too. With
    // a limit of 2, one earlier impression gives 2 and passes, while two give 3 and are refused,
    // which is the "current 3" in the message. The repeat of 3 refuses at requests 1 and 2 and
    // lets 3 and 6 through.
    const std::vector<Case> cases = {
        {4, 0, 0, 3, false, "min level [required 5] doesn't reached [current 4]."},
        {5, 0, 0, 3, true, ""},
        {5, 1, 0, 3, true, ""},
        {5, 2, 0, 3, false, "impression limit [required 2] exceeded [current 3]."},
        {5, 0, 1, 3, false, "click limit [required 1] exceeded [current 2]."},
        {5, 0, 0, 1, false, "[com.one] [required 3] exceeded [current 1]."},
        {5, 0, 0, 2, false, "[current 2]."},
        {5, 0, 0, 6, true, ""},
    };
    for (const auto& k : cases) {
        engine::ScopedLogCapture log;
        stats->level = k.level;
        // Setting the counters directly puts each row in its state without real showings, and
        // leaves nothing over from the row before.
        model->impressionCounter = k.impressions;
        model->clickCounter = k.clicks;
        model->repeatCounter = k.requests;
        EXPECT_EQ(model->CanShowBanner(), k.shows) << k.message;
        if (!k.shows) EXPECT_TRUE(log->Contains(engine::LogLevel::Info, k.message)) << k.message;
    }
}

// Zero does not mean unlimited: the first showing already counts as 1, which exceeds 0. The click
// limit of 9 keeps that rule from being the cause.
TEST_F(CrossPromoModelTest, ImpressionLimitZeroRefusesEveryShowing) {
    Serve({{"crosspromo_menu_android", Slot({"com.one"}, {{"impressionLimit", 0}, {"clickLimit", 9}})}});
    auto model = Model();
    model->FetchCrossPromo("menu");
    ASSERT_TRUE(StepUntil([&] { return model->CurrentBanner().has_value(); }));
    EXPECT_FALSE(model->CanShowBanner());
}

TEST_F(CrossPromoModelTest, SlotsShareOneFetchAndNeverOfferTheGameItself) {
    // Set before the document is fetched, so that the entry with the same package name is left
    // out.
    engine::Application::SetIdentifier("com.self");
    // The "unrelated" member is not even an object. It does no harm because its key lacks the slot
    // prefix.
    Serve({{"crosspromo_menu_android", Slot({"com.one", "com.self", "com.two"}, {{"impressionLimit", 9}, {"clickLimit", 9}})},
           {"crosspromo_restart_android", Slot({"com.three"}, {{"impressionLimit", 9}, {"clickLimit", 9}})},
           {"unrelated", "any value"}});
    auto menu = Model();
    auto restart = Model();
    menu->FetchCrossPromo("menu");
    restart->FetchCrossPromo("restart");
    ASSERT_TRUE(StepUntil([&] { return menu->CurrentBanner() && restart->CurrentBanner(); }));
    // Both slots asked before the document arrived, and one request served them.
    EXPECT_EQ(server.CountFor("/config"), 1u);
    EXPECT_EQ(restart->CurrentBanner()->PackageName, "com.three");

    std::map<std::string, int> seen;
    std::string previous = menu->CurrentBanner()->PackageName;
    // The banner just shown is excluded, and without com.self two games remain, so they must
    // alternate. Forty rounds give each of them twenty turns, and the counts below do not depend
    // on chance.
    for (int i = 0; i < 40; ++i) {
        menu->NextBanner();
        // Waiting is needed because the next banner's video may still have to be downloaded.
        ASSERT_TRUE(StepUntil([&] { return menu->CurrentBanner() && menu->CurrentBanner()->PackageName != previous; }))
            << "the next banner is another game";
        previous = menu->CurrentBanner()->PackageName;
        ++seen[previous];
    }
    EXPECT_EQ(seen.count("com.self"), 0u);
    EXPECT_GT(seen["com.one"], 0);
    EXPECT_GT(seen["com.two"], 0);

    // A slot with one game keeps it; a slot the document lacks has no banners.
    restart->NextBanner();
    EXPECT_EQ(restart->CurrentBanner()->PackageName, "com.three");
    auto unknown = Model();
    int none = 0;
    auto sub = unknown->OnNoCrossPromo.Subscribe([&] { ++none; });
    unknown->FetchCrossPromo("shop");
    // No frame is stepped here: the document is already loaded, so the answer comes within the
    // call itself.
    EXPECT_EQ(none, 1);
    EXPECT_FALSE(unknown->HasBanners());
}

TEST_F(CrossPromoModelTest, NoNetworkAndNoCacheLeavesEverySlotEmpty) {
    // The server does hold a document, but the network state keeps it from being used, and the new
    // temporary folder has no earlier copy.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Serve({{"crosspromo_menu_android", Slot({"com.one"}, {{"impressionLimit", 9}})}});
    auto model = Model();
    int none = 0;
    auto sub = model->OnNoCrossPromo.Subscribe([&] { ++none; });
    model->FetchCrossPromo("menu");
    ASSERT_TRUE(StepUntil([&] { return none == 1; }));
    EXPECT_FALSE(model->CanShowBanner());
}

class CrossPromoStorageTest : public CrossPromoModelTest {
protected:
    // Performs one complete fetch and waits for its answer. Each call makes a new storage object,
    // so anything remembered between calls must come from the file on disk. An empty result means
    // that neither the server nor the file gave a usable document.
    std::optional<CrossPromoStorage::Features> Fetch() {
        CrossPromoStorage storage(config);
        std::optional<CrossPromoStorage::Features> answer;
        // Kept apart from the answer, because an empty answer is a valid outcome and must not look
        // like one still pending.
        bool answered = false;
        storage.FetchJson([&](auto features) {
            answer = std::move(features);
            answered = true;
        });
        EXPECT_TRUE(StepUntil([&] { return answered; }, 0.02f));
        return answer;
    }
};

TEST_F(CrossPromoStorageTest, OnlyAValidDocumentReplacesTheLastGoodCopy) {
    // Small enough for the 8000-character row to exceed it, yet far above the size of the good
    // document.
    config->SetMaxConfigurationBytes(4096);
    const std::string good = json{{"features", {{"crosspromo_menu_android", {{"repeat", 2}}}}}}.dump();
    server.SetDocument("/config", good);
    auto first = Fetch();
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["crosspromo_menu_android"]["repeat"], 2);
    // The file holds the served text byte for byte, not a newly written version of the parsed
    // data.
    EXPECT_EQ(testsupport::TempFolder::Read(CrossPromoStorage::CACHE_PATH()), good);

    struct Case {
        const char* name;
        std::string body;
        int status;
        const char* logged;  // what the error line says was wrong
    };
    // The 500 row carries a well-formed document, so only its status can refuse it. The row with
    // "repeat" as text is valid JSON with a valid outline, and fails only when the features
    // themselves are parsed.
    const std::vector<Case> cases = {
        {"server error page", R"({"features": {}})", 500, "fetching the configuration failed: [500]"},
        {"not JSON", "<html>maintenance</html>", 200, "the fetched configuration is refused"},
        {"empty body", "", 200, "JsonString is empty"},
        {"root not an object", "[1, 2]", 200, "the fetched configuration is refused"},
        {"features not an object", R"({"features": []})", 200, "the fetched configuration is refused"},
        {"feature member of the wrong type", R"({"features": {"crosspromo_menu_android": {"repeat": "2"}}})", 200,
         "the fetched configuration is refused"},
        {"huge", R"({"features": {"x": ")" + std::string(8000, 'x') + R"("}})", 200, "longer than 4096 bytes"},
        {"not found", "gone", 404, "fetching the configuration failed: [404]"},
    };
    for (const auto& k : cases) {
        engine::ScopedLogCapture log;
        server.SetDocument("/config", k.body, k.status);
        auto features = Fetch();
        ASSERT_TRUE(features) << k.name;
        // The 2 comes from the first fetch, read back from disk, since this storage object is new.
        EXPECT_EQ((*features)["crosspromo_menu_android"]["repeat"], 2) << k.name << ": the last good copy is used";
        EXPECT_EQ(testsupport::TempFolder::Read(CrossPromoStorage::CACHE_PATH()), good) << k.name;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, k.logged)) << k.name;
    }

    // A server that misbehaves on the wire: the same, within the byte limit and the time-out.
    using testsupport::HostileServer;
    struct Hostile {
        const char* name;
        HostileServer::Reply reply;
        const char* logged;
    };
    const Hostile hostile[] = {
        {"400 MB", HostileServer::Oversized(size_t{400} << 20), "longer than 4096 bytes"},
        {"gzip bomb of 1 GiB", HostileServer::GzipBomb(size_t{1} << 30), "longer than 4096 bytes"},
        {"a byte every 50 ms", HostileServer::Slow(good), "fetching the configuration failed"},
        {"cut short", HostileServer::Truncated(good.substr(0, 10), good.size()), "fetching the configuration failed"},
    };
    // Shortened only now, so the ordinary rows above keep the configured time. At one byte every
    // 50 ms only about six bytes fit into 0.3 s.
    config->SetConfigurationTimeoutSeconds(0.3);
    for (const auto& h : hostile) {
        SCOPED_TRACE(h.name);
        engine::ScopedLogCapture log;
        // Lives for one pass only, so the address is set anew each time and goes back to the
        // ordinary server after the loop.
        HostileServer bad(h.reply);
        config->SetConfigurationUrl(bad.Url("/config"));
        // The peak is a process-wide figure; resetting it makes the reading below belong to this
        // row.
        engine::HttpClient::ResetPeakBufferedBodyBytes();
        auto features = Fetch();
        ASSERT_TRUE(features);
        EXPECT_EQ((*features)["crosspromo_menu_android"]["repeat"], 2) << "the last good copy is used";
        EXPECT_EQ(testsupport::TempFolder::Read(CrossPromoStorage::CACHE_PATH()), good);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, h.logged));
        // It is not enough to refuse the body in the end: no more than the limit may ever be held
        // in memory, however much the server sends.
        EXPECT_LE(engine::HttpClient::PeakBufferedBodyBytes(), 4096u);
    }
    config->SetConfigurationUrl(server.Url("/config"));

    // A cached copy that went bad on disk is refused too.
    testsupport::TempFolder::Write(CrossPromoStorage::CACHE_PATH(), "{ not json");
    // The failing status forces the fallback to the damaged file. With both sources unusable,
    // Fetch returns nothing.
    server.SetDocument("/config", "oops", 500);
    EXPECT_FALSE(Fetch());
}

}  // namespace
