/*
 * Runs the real cache controller and its storage against loopback servers, with a manual clock
 * that the tests push forward frame by frame. StartRun builds a controller over the fixture's
 * temporary folder, so calling it twice in one test stands for two launches sharing the same files
 * on disk. A test sets up server replies, steps the engine until a condition holds, then compares
 * three records: the requests the server saw, the update events and the file names in the folder.
 * File names matter because they carry both the address and the entity tag from one run to the
 * next. The name converter and the extension rule are also tested by themselves, without a server.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "services/crosspromo/CrossPromoData.h"
#include "services/crosspromo/cache/CacheNameConverter.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"
#include "services/crosspromo/cache/CrossPromoCachePrimer.h"
#include "services/crosspromo/cache/CrossPromoCacheStorage.h"
#include "support/TempFolder.h"
#include "tests/services/crosspromo/PromoServer.h"
#include "engine/core/Log.h"
#include "support/HostileServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace {

using crosspromotest::Mp4;

namespace fs = std::filesystem;
using Vantreo::CrossPromo::Cache::CacheNameConverter;
using Vantreo::CrossPromo::Cache::CrossPromoCacheController;
using Vantreo::CrossPromo::Cache::CrossPromoCachePrimer;
using Vantreo::CrossPromo::Cache::CrossPromoCacheStorage;
using Vantreo::CrossPromo::Data::CrossPromoData;

class CrossPromoCacheTest : public ::testing::Test {
protected:
    // The data directory is set before any controller exists, because the cache folder is expected
    // below it. It is process-wide state, so the destructor resets it for the next test.
    CrossPromoCacheTest() : engine(clock) { engine::Application::SetDataDirectory(data.Path().string()); }
    ~CrossPromoCacheTest() override { engine::Application::Reset(); }

    // One run of the application: a fresh controller over the same folder.
    std::unique_ptr<CrossPromoCacheController> StartRun(const std::vector<std::string>& urls) {
        auto controller = std::make_unique<CrossPromoCacheController>(
            std::make_shared<CrossPromoCacheStorage>(std::make_shared<CacheNameConverter>()));
        // The limits go in before InitAsync so that they already hold for the first download.
        if (maxVideoBytes) controller->SetDownloadLimits(maxVideoBytes, videoTimeoutSeconds);
        // Each run counts its updates from zero, and subscribing before InitAsync means that no
        // update of the run can be missed.
        updates.clear();
        subscription = controller->OnCacheUpdated.Subscribe([this](const std::string& url) { updates.push_back(url); });
        std::vector<CrossPromoData> config;
        // Weights fall with the position in the list: three addresses get 3, 2 and 1. The order a
        // test writes its addresses in is therefore the expected download order.
        double weight = static_cast<double>(urls.size());
        for (const auto& url : urls) {
            CrossPromoData d;
            d.BannerUrl = url;
            d.Weight = weight--;
            config.push_back(d);
        }
        // The primer is a local and dies when StartRun returns, so the controller must not rely on
        // this object after InitAsync.
        CrossPromoCachePrimer primer(config);
        controller->InitAsync(primer);
        return controller;
    }
    // Steps frames of `dt` seconds (with a little real time for the server) until `done`.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f, int limit = 2000) {
        // The condition is checked before each step, so one that already holds costs no frame. The
        // defaults allow 2000 x 0.05 = 100 s of engine time, for about one second of real
        // sleeping.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Step(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // Both halves are needed: while the last download runs the queue is already empty. Tests often
    // add a request count, so that an idle moment before the request went out does not pass for
    // the end.
    bool Idle(const CrossPromoCacheController& c) { return c.QueuedCount() == 0 && !c.IsDownloading(); }
    std::string CacheDir() const { return (data.Path() / "cache" / "crosspromo").string(); }
    std::vector<std::string> Files() const {
        // Directory iteration has no fixed order, so names are sorted before comparing and
        // expected lists must be sorted as well. The iterator throws if the folder does not exist.
        std::vector<std::string> names;
        for (auto& f : fs::directory_iterator(CacheDir())) names.push_back(f.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Builds the expected file name: encoded address, underscore, encoded tag, extension. The
    // underscore can serve as separator because neither encoded part contains one.
    std::string Name(const std::string& url, const std::string& tag, const std::string& ext = ".mp4") const {
        return converter.Encode(url) + "_" + converter.EncodeTag(tag) + ext;
    }

    testsupport::TempFolder data{"zesto-crosspromo-cache"};
    // The clock is declared before the engine that takes it in its constructor; members are built
    // in this order and destroyed in reverse.
    engine::ManualClock clock;
    engine::Engine engine;
    crosspromotest::PromoServer server;
    CacheNameConverter converter;
    std::vector<std::string> updates;
    // Declared after updates and so destroyed before it, since the callback writes into that
    // vector.
    engine::Subscription subscription;
    size_t maxVideoBytes = 0;  // 0 keeps the controller's own limits
    // Takes effect only together with a non-zero maxVideoBytes, as StartRun passes both limits in
    // one call.
    double videoTimeoutSeconds = 0.0;
};

TEST(CacheNameConverterTest, EncodesAddressesAndTagsIntoSafeNameParts) {
    CacheNameConverter c;
    // Three 0x3F bytes split into the six-bit values 15, 51, 60 and 63, which Base64 writes as
    // "Pz8/". The slash cannot stand in a file name, so it becomes a minus.
    EXPECT_EQ(c.Encode("???"), "Pz8-");
    EXPECT_EQ(c.Decode("Pz8-"), "???");
    // Lengths 0 to 3 cover every padding case. The last text needs its explicit length of 6, or
    // the string would end at the embedded null.
    const std::vector<std::string> texts = {"", "a", "ab", "abc", "https://cdn.example.com/v/banner.mp4?x=1",
                                            std::string("nul\0in", 6)};
    for (const auto& text : texts) {
        EXPECT_EQ(c.Decode(c.Encode(text)), text);
    }
    // In order: a length that is no multiple of four, padding in the middle, the separator
    // character, padding at the front, and a dot. Refusing these is what lets foreign files be
    // told from cached ones.
    for (const char* bad : {"abc", "ab=c", "a_bc", "=abc", "ab.c"}) EXPECT_FALSE(c.Decode(bad)) << bad;

    struct Case {
        std::string tag;
        // True when the tag may appear in the file name unchanged; otherwise it must be encoded
        // into something else.
        bool keptAsIs;
    };
    const std::vector<Case> cases = {
        {"33a64df551", true},      {"abc-DEF+1=", true},         {"", true},
        {"../../outside", false},  {"a/b", false},               {"..", false},
        {"x_y", false},            {"tag.mp4", false},           {std::string("a\0b", 3), false},
        {"über", false},           {std::string(200, 'a'), false}, {"sp ace", false},
    };
    for (const auto& k : cases) {
        const std::string part = c.EncodeTag(k.tag);
        EXPECT_EQ(part == k.tag, k.keptAsIs) << k.tag;
        // A slash or backslash would change the folder, a dot would be mixed up with the extension
        // and an underscore with the separator.
        EXPECT_EQ(part.find_first_of("/._ \\"), std::string::npos) << k.tag;
        // The null needs its own check, because the character list above is a C string and cannot
        // contain one.
        EXPECT_EQ(part.find('\0'), std::string::npos);
        // Decoding has to recognise by itself whether a part was kept or encoded, since the file
        // name is all that a later run has.
        EXPECT_EQ(c.DecodeTag(part), k.tag);
    }
}

// The query is cut off before the dot is looked for: "banner.v2.webm?sig=a.b" gives ".webm", not
// ".b". A host without a path must not yield ".com", a leading dot starts a name rather than an
// extension, and an escaped slash or an overlong ending gives none.
TEST(CacheNameConverterTest, ExtensionComesFromTheLastSegmentOfAnAbsoluteAddress) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://cdn.example.com/videos/banner.mp4", ".mp4"},
        {"https://cdn.example.com/videos/banner.v2.webm?sig=a.b", ".webm"},
        {"https://cdn.example.com/videos/banner", ""},
        {"https://cdn.example.com/videos/.hidden", ""},
        {"https://cdn.example.com", ""},
        {"videos/banner.mp4", ""},
        {"https://cdn.example.com/x.m%2F..", ""},
        {"https://cdn.example.com/x.toolongextension", ""},
    };
    for (const auto& [url, ext] : cases) EXPECT_EQ(CrossPromoCacheStorage::Extension(url), ext) << url;
}

TEST_F(CrossPromoCacheTest, FirstRunDownloadsEachVideoOnceInWeightOrderAtLeastTenSecondsApart) {
    server.SetVideo("/a.mp4", {Mp4("video A"), "\"tagA\""});
    server.SetVideo("/b.mp4", {Mp4("video B"), "\"tagB\""});
    const std::string a = server.Url("/a.mp4"), b = server.Url("/b.mp4");
    // The same address in two slots is one entry.
    auto cache = StartRun({a, b, a});
    EXPECT_TRUE(fs::is_directory(CacheDir()));
    ASSERT_EQ(cache->Registry().size(), 2u);
    // The entry exists from the start, but its tag stays empty until a download brings one.
    EXPECT_TRUE(cache->Registry().at(a).eTag.empty());
    EXPECT_FALSE(cache->GetFromCache(a));

    // Taken before the first frame, so the first download cannot start earlier than this moment.
    const double start = clock.Now();
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
    EXPECT_EQ(updates[0], a);
    EXPECT_EQ(server.CountFor("/b.mp4"), 0u);
    // 9.8 s is four frames of 0.05 s short of the ten, close enough to catch a gap that is
    // slightly too small.
    ASSERT_TRUE(StepUntil([&] { return clock.Now() - start >= 9.8; }));
    EXPECT_EQ(server.CountFor("/b.mp4"), 0u) << "the second download waits 10 s after the first started";
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 2; }));
    EXPECT_GE(clock.Now() - start, 10.0);
    EXPECT_EQ(updates[1], b);
    EXPECT_EQ(server.CountFor("/a.mp4"), 1u);

    EXPECT_EQ(cache->GetFromCache(a), CacheDir() + "/" + Name(a, "tagA"));
    EXPECT_EQ(testsupport::TempFolder::Read(*cache->GetFromCache(b)), Mp4("video B"));
    EXPECT_EQ(Files(), (std::vector<std::string>{Name(a, "tagA"), Name(b, "tagB")}));
}

TEST_F(CrossPromoCacheTest, LaterRunsRevalidateWithTheTagAndReplaceOnlyChangedVideos) {
    server.SetVideo("/a.mp4", {Mp4("video A"), "\"tagA\""});
    server.SetVideo("/b.mp4", {Mp4("video B"), "\"tagB\""});
    const std::string a = server.Url("/a.mp4"), b = server.Url("/b.mp4");
    {
        auto first = StartRun({a, b});
        ASSERT_TRUE(StepUntil([&] { return updates.size() == 2; }));
    }
    // The first controller is gone by now, so the second run can know the tags only from the file
    // names.
    server.SetVideo("/b.mp4", {Mp4("video B, second cut"), "\"tagB2\""});
    engine::ScopedLogCapture log;
    auto second = StartRun({a, b});
    EXPECT_EQ(second->GetFromCache(a), CacheDir() + "/" + Name(a, "tagA")) << "answered at once from the folder";
    // With frames of 0.25 s the ten-second gap takes 40 steps instead of 200.
    ASSERT_TRUE(StepUntil([&] { return Idle(*second) && server.CountFor("/b.mp4") == 2; }, 0.25f));

    auto requests = server.Requests();
    // Two requests per run, so indices 2 and 3 belong to the second run, again in weight order.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2].ifNoneMatch, "\"tagA\"");
    EXPECT_EQ(requests[3].ifNoneMatch, "\"tagB\"");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Banner content [" + a + "] hasn't been modified."));
    EXPECT_EQ(updates, std::vector<std::string>{b}) << "a 304 raises nothing";
    // A new tag means a new file name, so storing the second cut does not overwrite the old file;
    // it has to be deleted.
    EXPECT_EQ(Files(), (std::vector<std::string>{Name(a, "tagA"), Name(b, "tagB2")})) << "the old tag's file is gone";
    EXPECT_EQ(testsupport::TempFolder::Read(*second->GetFromCache(b)), Mp4("video B, second cut"));
}

TEST_F(CrossPromoCacheTest, AVideoWithoutTagIsKeptAndRevalidatedWithoutTheHeader) {
    server.SetVideo("/plain", {Mp4("untagged"), ""});
    const std::string url = server.Url("/plain");
    {
        auto first = StartRun({url});
        ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
    }
    EXPECT_EQ(Files(), std::vector<std::string>{converter.Encode(url) + "_"}) << "empty tag, no extension";
    auto second = StartRun({url});
    ASSERT_TRUE(StepUntil([&] { return server.CountFor("/plain") == 2 && Idle(*second); }));
    // Without a tag there is nothing to compare, so the header is left out altogether rather than
    // sent empty, and the video is fetched in full again.
    EXPECT_FALSE(server.Requests()[1].hasIfNoneMatch);
    EXPECT_EQ(Files(), std::vector<std::string>{converter.Encode(url) + "_"});
    EXPECT_EQ(second->GetFromCache(url), CacheDir() + "/" + converter.Encode(url) + "_");
}

TEST_F(CrossPromoCacheTest, AddressesNoLongerConfiguredAndForeignFilesAreDeletedAtStart) {
    server.SetVideo("/a.mp4", {Mp4("A"), "\"1\""});
    server.SetVideo("/old.mp4", {Mp4("old"), "\"1\""});
    const std::string a = server.Url("/a.mp4"), old = server.Url("/old.mp4");
    {
        auto first = StartRun({old});
        ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
    }
    // One file whose name does not decode and one that looks like an interrupted download; neither
    // may survive the next start.
    testsupport::TempFolder::Write(CacheDir() + "/not-ours.txt", "x");
    testsupport::TempFolder::Write(CacheDir() + "/.incoming-7.part", "half a download");
    auto second = StartRun({a});
    EXPECT_EQ(second->Registry().count(old), 0u);
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
    EXPECT_EQ(Files(), std::vector<std::string>{Name(a, "1")});
}

TEST_F(CrossPromoCacheTest, AFailedDownloadForgetsTheEntrySoTheNextRequestTriesAgain) {
    engine::ScopedLogCapture log;
    const std::string missing = server.Url("/missing.mp4");
    auto cache = StartRun({missing});
    ASSERT_TRUE(StepUntil([&] { return server.CountFor("/missing.mp4") == 1 && Idle(*cache); }));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Error while downloading banner content: [NotFound] Not Found."));
    // Dropping the entry is what allows a retry: the next GetFromCache treats the address as new.
    EXPECT_EQ(cache->Registry().count(missing), 0u);
    EXPECT_TRUE(Files().empty()) << "the error page is not stored";

    server.SetVideo("/missing.mp4", {Mp4("here now"), "\"v1\""});
    // This call returns nothing but also queues the address again, within the same run.
    EXPECT_FALSE(cache->GetFromCache(missing));
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }, 0.5f));
    EXPECT_EQ(testsupport::TempFolder::Read(*cache->GetFromCache(missing)), Mp4("here now"));
}

TEST_F(CrossPromoCacheTest, HostileVideoRepliesAreRefusedAndTheCachedVideoStaysPlayable) {
    using testsupport::HostileServer;
    const std::string good = Mp4("good video");
    // Each row names a bad reply and a part of the error it must log. The page sent as
    // "application/octet-stream" shows that the body is examined too, since that type does not
    // give it away.
    struct Case {
        const char* name;
        HostileServer::Reply reply;
        const char* logged;
    };
    const Case cases[] = {
        {"300 MiB", HostileServer::Oversized(size_t{300} << 20, "video/mp4"), "longer than 65536 bytes"},
        {"gzip bomb of 1 GiB", HostileServer::GzipBomb(size_t{1} << 30, "video/mp4"), "longer than 65536 bytes"},
        {"a byte every 50 ms", HostileServer::Slow(Mp4("slow"), "video/mp4"), "failed"},
        {"cut short", HostileServer::Truncated(Mp4("cut"), 4000, "video/mp4"), "failed"},
        {"a web page", HostileServer::Fixed(200, "<html>500 Internal Server Error</html>", "text/html"), "is not a video"},
        {"a web page sent as bytes", HostileServer::Fixed(200, "<html>maintenance</html>", "application/octet-stream"),
         "is not a video"},
        {"a picture", HostileServer::Fixed(200, "\x89PNG\r\n\x1a\n0000000000", "image/png"), "is not a video"},
    };
    // 64 x 1024 is the 65536 in the expected messages; change both together.
    maxVideoBytes = 64 * 1024;
    videoTimeoutSeconds = 0.3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so the folder is emptied to make the count of one file below
        // exact.
        fs::remove_all(CacheDir());
        HostileServer video(HostileServer::Fixed(200, good, "video/mp4"));
        const std::string url = video.Url("/banner.mp4");
        std::string cached;
        {
            auto first = StartRun({url});
            ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
            cached = *first->GetFromCache(url);
        }
        video.Set(c.reply);
        // Capturing starts after the good download, so the errors found belong to the refused
        // reply.
        engine::ScopedLogCapture log;
        auto cache = StartRun({url});
        ASSERT_TRUE(StepUntil([&] { return Idle(*cache) && video.hits.load() == 2; }, 0.1f));
        // The log line is awaited separately, for at most 100 frames, before the checks that
        // depend on the refusal.
        EXPECT_TRUE(StepUntil([&] { return log->Contains(engine::LogLevel::Error, "banner"); }, 0.1f, 100));
        EXPECT_TRUE(updates.empty()) << "nothing new was stored";
        ASSERT_EQ(cache->GetFromCache(url), cached) << "the slot keeps its video";
        EXPECT_EQ(testsupport::TempFolder::Read(cached), good);
        EXPECT_EQ(Files().size(), 1u) << "no part file, no refused body left behind";
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(CrossPromoCacheTest, AServerFailingEveryOtherRequestNeverReplacesACachedVideo) {
    server.SetVideo("/a.mp4", {Mp4("good A"), "\"a1\""});
    server.SetVideo("/b.mp4", {Mp4("good B"), "\"b1\""});
    const std::string a = server.Url("/a.mp4"), b = server.Url("/b.mp4");
    {
        auto first = StartRun({a, b});
        ASSERT_TRUE(StepUntil([&] { return updates.size() == 2; }));
    }
    server.SetVideo("/a.mp4", {Mp4("newer A"), "\"a2\""});
    server.SetVideo("/b.mp4", {Mp4("newer B"), "\"b2\""});
    server.failEveryOther = true;
    for (int run = 0; run < 3; ++run) {
        auto cache = StartRun({a, b});
        ASSERT_TRUE(StepUntil([&] { return Idle(*cache) && cache->Registry().size() == 2 && clock.Now() > 0; }));
        ASSERT_TRUE(StepUntil([&] { return Idle(*cache); }, 0.5f));
        for (const auto& url : {a, b}) {
            auto path = cache->GetFromCache(url);
            ASSERT_TRUE(path) << "run " << run << ": a failed revalidation keeps the file";
            // Mp4 puts its text after a fixed beginning, so the length of Mp4("") is what must be
            // cut off to leave the text alone.
            const std::string body = testsupport::TempFolder::Read(*path).substr(Mp4("").size());
            // Which request fails depends on the running count, so either version is accepted; an
            // error body is not.
            EXPECT_TRUE(body.starts_with("good") || body.starts_with("newer")) << body;
        }
        EXPECT_EQ(Files().size(), 2u) << "one file per video, no error pages, no leftovers";
    }
}

TEST_F(CrossPromoCacheTest, HostileTagsStayInsideTheFolderAndRevalidateUnchanged) {
    const std::vector<std::string> tags = {"\"../../escaped\"", "\"a/b\"", "\"..\"", "\"x_y.z\"", "W/\"weak\"",
                                           "\"" + std::string(300, 'q') + "\"", "\"\\\\srv\\share\""};
    std::vector<std::string> urls;
    for (size_t i = 0; i < tags.size(); ++i) {
        const std::string path = "/v" + std::to_string(i) + ".mp4";
        server.SetVideo(path, {Mp4("video ") + std::to_string(i), tags[i]});
        urls.push_back(server.Url(path));
    }
    {
        auto first = StartRun(urls);
        for (auto& url : urls) first->GetFromCache(url);
        // Seven videos ten seconds apart need at least 60 s, which is 120 frames of 0.5 s.
        ASSERT_TRUE(StepUntil([&] { return Idle(*first); }, 0.5f));
    }
    // The walk starts two levels above the cache folder, so a file that climbed out by one or two
    // levels is still found.
    for (auto& entry : fs::recursive_directory_iterator(data.Path())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(entry.path().parent_path().string(), CacheDir()) << entry.path();
    }
    // Marks where the second run's requests begin in the server's list.
    const size_t firstRun = server.Requests().size();
    auto second = StartRun(urls);
    for (size_t i = 0; i < urls.size(); ++i) {
        auto path = second->GetFromCache(urls[i]);
        ASSERT_TRUE(path) << tags[i];
        EXPECT_EQ(testsupport::TempFolder::Read(*path), Mp4("video " + std::to_string(i)));
    }
    ASSERT_TRUE(StepUntil([&] { return Idle(*second); }, 0.5f));
    // Each tag read back from its file name is sent as it came (the over-long one was not kept).
    std::map<std::string, std::string> sent;
    auto requests = server.Requests();
    for (size_t r = firstRun; r < requests.size(); ++r) sent[requests[r].path] = requests[r].ifNoneMatch;
    EXPECT_EQ(sent["/v0.mp4"], "\"../../escaped\"");
    EXPECT_EQ(sent["/v1.mp4"], "\"a/b\"");
    EXPECT_EQ(sent["/v3.mp4"], "\"x_y.z\"");
    // The weak mark is not kept. If-None-Match compares weakly, so the bare tag still matches.
    EXPECT_EQ(sent["/v4.mp4"], "\"weak\"");
    EXPECT_EQ(sent["/v5.mp4"], "");
    EXPECT_EQ(sent["/v6.mp4"], "\"\\\\srv\\share\"");
}

TEST_F(CrossPromoCacheTest, AddressesThatAreNotHttpAreNeverFetched) {
    engine::ScopedLogCapture log;
    // The file really exists, so a fetch through the file scheme would have something to return.
    testsupport::TempFolder::Write(data.File("secret.txt"), "secret");
    const std::vector<std::string> hostile = {"file://" + data.File("secret.txt"), "ftp://127.0.0.1/x.mp4",
                                              "javascript:alert(1)", "http://127.0.0.1/a b.mp4", "../../x.mp4"};
    auto cache = StartRun(hostile);
    for (auto& url : hostile) EXPECT_FALSE(cache->GetFromCache(url)) << url;
    ASSERT_TRUE(StepUntil([&] { return Idle(*cache); }));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(server.Requests().empty());
    // At least one error per address: the same address may be refused at start and again when it
    // is asked for.
    EXPECT_GE(log->Count(engine::LogLevel::Error, "is not http or https"), hostile.size());
}

}  // namespace
