/*
 * Covers remote configuration without a network: a values file plays the server, and rewriting it
 * plays a change there. Values pass through three stages, set as defaults, fetched and then
 * activated, and a read shows the best active one. Fetch and activation answer during an engine
 * step, so tests make their calls, run Frame and only then look at the results. The rest checks
 * text conversion, settings files, the nesting limit and the dependency check, which answers on a
 * thread of its own.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "sdk/remoteconfig/AppServices.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <thread>

namespace {

using sdk::ConfigValue;
using sdk::RemoteConfig;
using sdk::RemoteConfigSettings;
using sdk::TaskStatus;
using sdk::ValueSource;

// A values file in a folder of its own, removed with it.
class TempFile {
public:
    explicit TempFile(const std::string& text) : folder_("rc-values"), path_(folder_.File("values.json")) { Write(text); }
    // Tests call this again to change what the next fetch will find.
    void Write(const std::string& text) const { testsupport::TempFolder::Write(path_, text); }
    const std::string& Path() const { return path_; }

private:
    // Must stay above path_: members are initialized in this order, and path_ is made from
    // folder_.
    testsupport::TempFolder folder_;
    std::string path_;
};

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() : engine(clock) {}

    // emplace destroys the previous object and builds a new one, so a loop that calls this for
    // each case starts without fetched or active values.
    RemoteConfig& Make(const std::string& valuesFile, float delay = 0.f, bool fail = false) {
        RemoteConfigSettings s;
        s.valuesFile = valuesFile;
        s.fetchDelaySeconds = delay;
        s.failFetch = fail;
        config.emplace(s);
        return *config;
    }
    void Frame(float dt = 0.02f) { engine.Step(dt); }

    // The config is declared last and so destroyed first, while the engine and the clock still
    // exist.
    engine::ManualClock clock;
    engine::Engine engine;
    std::optional<RemoteConfig> config;
};

TEST(ConfigValueTest, TypedReadsConvertTheTextOrGiveZeroWithAWarning) {
    struct Case {
        std::string text;
        bool boolean;
        int64_t integer;
        double real;
        int warnings;  // of the three reads
    };
    // A failed read gives false or zero plus one warning. "45.5" fails as boolean and as integer,
    // so it counts 2 and is not cut down to 45, while "7.0" is whole and reads as 7. Spaces around
    // a word are ignored, 9000000000 does not fit 32 bits, and "nan" is refused as a number.
    const Case cases[] = {
        {"7", false, 7, 7.0, 1},  // "7" is not a boolean
        {"1", true, 1, 1.0, 0},
        {"true", true, 0, 0.0, 2},
        {"FALSE", false, 0, 0.0, 2},
        {" on ", true, 0, 0.0, 2},
        {"45.5", false, 0, 45.5, 2},
        {"7.0", false, 7, 7.0, 1},
        {"-12", false, -12, -12.0, 1},
        {"9000000000", false, 9000000000LL, 9e9, 1},
        {"", false, 0, 0.0, 2},
        {"abc", false, 0, 0.0, 3},
        {"nan", false, 0, 0.0, 3},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the warnings counted below belong to this text alone.
        engine::ScopedLogCapture log;
        ConfigValue v("Key", c.text, ValueSource::RemoteValue);
        EXPECT_EQ(v.BooleanValue(), c.boolean) << c.text;
        EXPECT_EQ(v.LongValue(), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.real) << c.text;
        EXPECT_EQ(log->CountExact(engine::LogLevel::Warning, "\"Key\""), size_t(c.warnings)) << c.text;
        EXPECT_EQ(v.StringValue(), c.text);
        EXPECT_EQ(v.ByteArrayValue(), std::vector<uint8_t>(c.text.begin(), c.text.end()));
    }
}

TEST(ConfigValueTest, DefaultsAreKeptAsTheServiceWouldSendThem) {
    EXPECT_EQ(RemoteConfig::ToText(true), "true");
    EXPECT_EQ(RemoteConfig::ToText(3), "3");
    EXPECT_EQ(RemoteConfig::ToText(int64_t(9000000000LL)), "9000000000");
    // A whole number loses its fraction, so a float default of 30 reads the same as an integer
    // one.
    EXPECT_EQ(RemoteConfig::ToText(30.f), "30");
    EXPECT_EQ(RemoteConfig::ToText(45.5), "45.5");
    EXPECT_EQ(RemoteConfig::ToText(std::vector<uint8_t>{'a', 'b'}), "ab");
}

TEST_F(RemoteConfigTest, DefaultsShowUntilFetchedValuesAreActivated) {
    TempFile file(R"({"MinGameBetweenAds": 7, "IsBannerEnabled": "false", "Name": "remote"})");
    auto& rc = Make(file.Path());
    rc.SetDefaultsAsync({{"MinGameBetweenAds", 3}, {"Absent", std::string("kept")}});
    // No frame has run yet: defaults can be read as soon as the call returns.
    EXPECT_EQ(rc.GetValue("MinGameBetweenAds").LongValue(), 3);
    EXPECT_EQ(rc.GetValue("MinGameBetweenAds").Source(), ValueSource::DefaultValue);

    std::optional<TaskStatus> fetched;
    rc.FetchAsync(0.0, [&](TaskStatus s) { fetched = s; });
    EXPECT_FALSE(fetched) << "answers never arrive inside the call";
    Frame();
    ASSERT_EQ(fetched, TaskStatus::RanToCompletion);
    EXPECT_EQ(rc.GetValue("MinGameBetweenAds").LongValue(), 3) << "fetched is not active yet";

    std::optional<bool> activated;
    rc.ActivateAsync([&](bool changed) { activated = changed; });
    Frame();
    EXPECT_EQ(activated, true);
    EXPECT_EQ(rc.GetValue("MinGameBetweenAds").LongValue(), 7);
    EXPECT_EQ(rc.GetValue("MinGameBetweenAds").Source(), ValueSource::RemoteValue);
    EXPECT_FALSE(rc.GetValue("IsBannerEnabled").BooleanValue());
    // The file has no such key, so the default still shows through after activation. A key with
    // neither a remote value nor a default reports StaticValue, as the next check shows.
    EXPECT_EQ(rc.GetValue("Absent").StringValue(), "kept");
    EXPECT_EQ(rc.GetValue("Nowhere").Source(), ValueSource::StaticValue);

    // The same values are already active, so this second activation reports no change.
    rc.ActivateAsync([&](bool changed) { activated = changed; });
    Frame();
    EXPECT_EQ(activated, false) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, SlowFetchAnswersAfterItsDelay) {
    TempFile file(R"({"A": 1})");
    auto& rc = Make(file.Path(), 2.0f);
    std::optional<TaskStatus> fetched;
    rc.FetchAsync(0.0, [&](TaskStatus s) { fetched = s; });
    // Nine frames of 0.2 s make 1.8 s, short of the 2 s delay; the 0.3 s frame brings it to 2.1 s,
    // clear of rounding at the boundary.
    for (int i = 0; i < 9; ++i) Frame(0.2f);
    EXPECT_FALSE(fetched);
    Frame(0.3f);
    EXPECT_EQ(fetched, TaskStatus::RanToCompletion);
}

TEST_F(RemoteConfigTest, FailedFetchesKeepTheActiveValues) {
    struct Case {
        const char* name;
        std::string fileText;
        bool missingFile;
        bool scriptedFailure;
    };
    // The scripted failure has a perfectly good file with A = 2, so a value of 2 at the end would
    // mean that a failed fetch had been used.
    const Case cases[] = {
        {"scripted failure", R"({"A": 2})", false, true},
        {"broken JSON", R"({"A": )", false, false},
        {"not an object", R"([1, 2])", false, false},
        {"missing file", "", true, false},
    };
    for (const auto& c : cases) {
        TempFile good(R"({"A": 1})");
        auto& rc = Make(good.Path());
        // Both calls are made before the one frame; the activation still finds the fetched values,
        // since the fetch was asked for first.
        rc.FetchAsync(0.0);
        rc.ActivateAsync();
        Frame();
        ASSERT_EQ(rc.GetValue("A").LongValue(), 1) << c.name;

        TempFile bad(c.fileText);
        RemoteConfigSettings s;
        s.valuesFile = c.missingFile ? bad.Path() + ".missing" : bad.Path();
        s.failFetch = c.scriptedFailure;
        // Changes the source on the same object. Calling Make here would throw away the active
        // value this test is about.
        rc.Configure(s);
        engine::ScopedLogCapture log;
        std::optional<TaskStatus> fetched;
        std::optional<bool> activated;
        rc.FetchAsync(0.0, [&](TaskStatus st) { fetched = st; });
        rc.ActivateAsync([&](bool changed) { activated = changed; });
        Frame();
        EXPECT_EQ(fetched, TaskStatus::Faulted) << c.name;
        // The activation does run and answer; it reports false because the failed fetch left it
        // nothing new.
        EXPECT_EQ(activated, false) << c.name;
        EXPECT_EQ(rc.GetLastFetchStatus(), sdk::LastFetchStatus::Failure) << c.name;
        EXPECT_EQ(rc.GetValue("A").LongValue(), 1) << c.name;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "")) << c.name;
    }
}

TEST_F(RemoteConfigTest, CacheAgeDecidesWhetherTheServerIsAskedAgain) {
    TempFile file(R"({"A": 1})");
    auto& rc = Make(file.Path());
    rc.FetchAsync(0.0);
    Frame();
    file.Write(R"({"A": 2})");

    // One frame of 0.02 s has passed since the first fetch, far less than the 3600 s allowed, so
    // the cached A = 1 answers and the rewritten file is not read.
    rc.FetchAsync(3600.0);
    rc.ActivateAsync();
    Frame();
    EXPECT_EQ(rc.GetValue("A").LongValue(), 1) << "a fresh cache answers without the server";

    rc.FetchAsync(0.0);
    rc.ActivateAsync();
    Frame();
    EXPECT_EQ(rc.GetValue("A").LongValue(), 2);
    // The fetch answered from the cache is counted as well: 0.0, 3600.0 and 0.0 make three.
    // LastCacheAge is the age passed to the last of them.
    EXPECT_EQ(rc.FetchCount(), 3);
    EXPECT_DOUBLE_EQ(rc.LastCacheAge(), 0.0);
}

TEST_F(RemoteConfigTest, ValuesOfAnyJsonKindAreKeptAsText) {
    // Here the values sit inside "entries", while other tests put them at the top level; both
    // forms are accepted.
    TempFile file(R"({"entries": {"S": "x", "N": 45.5, "B": true, "O": {"k": 1}}})");
    auto& rc = Make(file.Path());
    rc.FetchAsync(0.0);
    rc.ActivateAsync();
    Frame();
    EXPECT_EQ(rc.GetValue("S").StringValue(), "x");
    EXPECT_DOUBLE_EQ(rc.GetValue("N").DoubleValue(), 45.5);
    EXPECT_TRUE(rc.GetValue("B").BooleanValue());
    // An object is kept as JSON text. Parsing it again keeps the check independent of spacing.
    EXPECT_EQ(nlohmann::json::parse(rc.GetValue("O").StringValue())["k"], 1);
}

// The reply's own levels around a value: the outer object and "entries".
std::string Reply(int valueDepth) {
    // A depth of 2 gives {"entries": {"k": [[1]], "other": "v"}}, which is 4 levels in all: the
    // value's own depth plus two.
    return R"({"entries": {"k": )" + std::string(size_t(valueDepth), '[') + "1" + std::string(size_t(valueDepth), ']') +
           R"(, "other": "v"}})";
}

TEST_F(RemoteConfigTest, AReplyNestedPastTheLimitIsRefusedAndTheActiveValuesStay) {
    constexpr int kMax = engine::JsonText::kMaxDepth;
    struct Case {
        const char* name;
        int valueDepth;
        bool taken;
    };
    // The two outer levels take up the difference. With the limit of 512 named in the log text,
    // 510 + 2 just fits and 511 + 2 is one too many. The last case is deep enough to exhaust the
    // stack of a parser that recurses once per level.
    const Case cases[] = {{"AtTheLimit", kMax - 2, true}, {"OnePast", kMax - 1, false}, {"HundredThousand", 100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFile file(R"({"entries": {"other": "before"}})");
        auto& rc = Make(file.Path());
        rc.FetchAsync(0.0);
        rc.ActivateAsync();
        Frame();
        file.Write(Reply(c.valueDepth));
        engine::ScopedLogCapture log;
        std::optional<TaskStatus> fetched;
        rc.FetchAsync(0.0, [&](TaskStatus st) { fetched = st; });
        rc.ActivateAsync();
        Frame();
        ASSERT_TRUE(fetched);
        EXPECT_EQ(*fetched, c.taken ? TaskStatus::RanToCompletion : TaskStatus::Faulted);
        // "other" is not nested itself, so finding "before" shows that a refused reply is dropped
        // whole, not just its deep member.
        EXPECT_EQ(rc.GetValue("other").StringValue(), c.taken ? "v" : "before");
        if (c.taken) {
            // The kept text is the brackets on both sides and the digit between them: 510 levels
            // give 1021 characters.
            EXPECT_EQ(rc.GetValue("k").StringValue().size(), size_t(2 * c.valueDepth + 1));
        } else {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nested deeper than 512 levels"));
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, file.Path()));
        }
    }
}

TEST(RemoteConfigSettingsTest, ASettingsFileNestedPastTheLimitKeepsTheDefaults) {
    // The url comes ahead of the deep member and is well formed, yet it must not be taken from a
    // file that is refused.
    TempFile file(R"({"url": "http://127.0.0.1:1/rc", "extra": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    engine::ScopedLogCapture log;
    auto s = RemoteConfigSettings::LoadFile(file.Path());
    EXPECT_EQ(s.url, RemoteConfigSettings{}.url);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "nested deeper than 512 levels"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, file.Path()));
}

TEST(RemoteConfigSettingsTest, MistypedOrUnknownMembersAreLoggedAndKeepDefaults) {
    engine::ScopedLogCapture log;
    auto s = RemoteConfigSettings::FromJson(
        nlohmann::json::parse(R"({"failFetch": "yes", "fetchDelaySeconds": -1, "dependencyStatus": "Nope",
                                 "url": "http://127.0.0.1:1/rc", "colour": 1})"),
        "test.json");
    EXPECT_FALSE(s.failFetch);
    EXPECT_FLOAT_EQ(s.fetchDelaySeconds, 0.f);
    EXPECT_EQ(s.dependencyStatus, sdk::DependencyStatus::Available);
    EXPECT_EQ(s.url, "http://127.0.0.1:1/rc");
    // One error each for failFetch, fetchDelaySeconds and dependencyStatus. The unknown "colour"
    // is only a warning, and the valid url is still taken from the same object.
    EXPECT_EQ(log->CountExact(engine::LogLevel::Error, "test.json"), 3u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "colour"));
}

TEST(RemoteConfigSettingsTest, TheProjectSettingsAssetLoadsCleanly) {
    engine::ScopedLogCapture log;
    // Reads the project's own settings asset instead of text made up here, so a mistyped member or
    // a missing values file in it fails this test.
    auto s = RemoteConfigSettings::LoadDefault();
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_TRUE(std::filesystem::exists(s.ResolvedValuesFile())) << s.ResolvedValuesFile();
}

TEST(AppServicesTest, DependencyCheckAnswersTheScriptedStatusOnAWorkerThread) {
    sdk::AppServices::SetDependencyStatus(sdk::DependencyStatus::UnavailableMissing);
    std::thread::id answeredOn;
    std::optional<sdk::DependencyStatus> status;
    // The callback writes both locals from the worker thread, so they may be read only after the
    // wait below has returned.
    sdk::AppServices::CheckDependenciesAsync([&](sdk::DependencyStatus s) {
        answeredOn = std::this_thread::get_id();
        status = s;
    });
    sdk::AppServices::WaitForPendingChecks();
    // The scripted status is static and would otherwise carry over into later tests.
    sdk::AppServices::ClearScriptedStatus();
    EXPECT_EQ(status, sdk::DependencyStatus::UnavailableMissing);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

}  // namespace
