/*
 * Fetches remote configuration over real HTTP from loopback servers and checks which replies are
 * taken. FetchOver does the shared work: it configures the object, fetches, activates from the
 * fetch callback and steps the engine until an answer comes. Good replies must become readable
 * values; error statuses and hostile bodies must fail the fetch and leave the values already
 * active as they were.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "support/HostileServer.h"
#include "sdk/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <thread>

namespace {

// A remote-configuration server on loopback.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body, int status = 200) {
        // Body and status are captured by value, because the handler is called long after the
        // constructor's parameters are gone.
        server_.Get("/rc", [body, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
        server_.set_keep_alive_max_count(1);  // one request per connection, so stop() returns at once
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/rc"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Can be called again on the same RemoteConfig, which keeps its active values while the settings
// change. The result is empty if no answer came within the loop's limit.
std::optional<sdk::TaskStatus> FetchOver(const std::string& url, sdk::RemoteConfig& rc, engine::Engine& engine,
                                         float timeoutSeconds = 5.f) {
    sdk::RemoteConfigSettings s;
    s.url = url;
    s.timeoutSeconds = timeoutSeconds;
    rc.Configure(s);
    std::optional<sdk::TaskStatus> fetched;
    // A cache age of 0 makes the fetch go to the server. Activation is asked for whatever the
    // status, so a failed fetch gets its chance to disturb the active values.
    rc.FetchAsync(0.0, [&](sdk::TaskStatus st) {
        fetched = st;
        rc.ActivateAsync();
    });
    for (int i = 0; i < 500 && !fetched; ++i) {
        engine.Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine.Step(0.01f);  // the activation answers on the next frame
    return fetched;
}

TEST(RemoteConfigHttpTest, ValuesComeFromTheServerNamedInTheSettings) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    LoopbackServer server(R"({"MinGameBetweenAds": 7, "BannerType": "none"})");
    sdk::RemoteConfig rc;
    EXPECT_EQ(FetchOver(server.Url(), rc, engine), sdk::TaskStatus::RanToCompletion);
    EXPECT_EQ(rc.GetValue("MinGameBetweenAds").LongValue(), 7);
    EXPECT_EQ(rc.GetValue("BannerType").StringValue(), "none");
}

TEST(RemoteConfigHttpTest, ServerErrorsFailTheFetch) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    // The body is valid JSON, so only the 503 can make the fetch fail.
    LoopbackServer server(R"({"A": 1})", 503);
    sdk::RemoteConfig rc;
    engine::ScopedLogCapture log;
    EXPECT_EQ(FetchOver(server.Url(), rc, engine), sdk::TaskStatus::Faulted);
    EXPECT_EQ(rc.GetValue("A").Source(), sdk::ValueSource::StaticValue);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "503"));
}

TEST(RemoteConfigHttpTest, HostileRepliesFailTheFetchAndKeepTheActiveValues) {
    using testsupport::HostileServer;
    const std::string good = R"({"MinGameBetweenAds": 7})";
    struct Case {
        const char* name;
        HostileServer::Reply reply;
        const char* logged;
    };
    const Case cases[] = {
        {"400 MB", HostileServer::Oversized(size_t{400} << 20), "longer than 1048576 bytes"},
        {"gzip bomb of 1 GiB", HostileServer::GzipBomb(size_t{1} << 30), "longer than 1048576 bytes"},
        {"a byte every 50 ms", HostileServer::Slow(R"({"MinGameBetweenAds": 1})"), "refused"},
        {"cut short", HostileServer::Truncated(R"({"MinGameBetweenAds": 1)", 400), "refused"},
        {"a web page", HostileServer::Fixed(200, "<html>MinGameBetweenAds</html>", "text/html"), "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ManualClock clock;
        engine::Engine engine(clock);
        sdk::RemoteConfig rc;
        // Each case first activates 7 from a good reply. The bad replies that spell out a value
        // say 1, so reading 7 afterwards shows that nothing of them was taken.
        HostileServer server(HostileServer::Fixed(200, good));
        ASSERT_EQ(FetchOver(server.Url(), rc, engine), sdk::TaskStatus::RanToCompletion);
        ASSERT_EQ(rc.GetValue("MinGameBetweenAds").LongValue(), 7);
        server.Set(c.reply);
        engine::ScopedLogCapture log;
        engine::HttpClient::ResetPeakBufferedBodyBytes();
        // The short timeout matters for the slow reply: its 24 bytes at 50 ms each would need 1.2
        // s, well over 0.3 s.
        EXPECT_EQ(FetchOver(server.Url(), rc, engine, 0.3f), sdk::TaskStatus::Faulted);
        EXPECT_EQ(rc.GetValue("MinGameBetweenAds").LongValue(), 7) << "the active values stay";
        // 1 << 20 is 1048576, the limit named in the expected log text; the unpacked gzip data has
        // to stay under it too.
        EXPECT_LE(engine::HttpClient::PeakBufferedBodyBytes(), size_t{1} << 20);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
    }
}

}  // namespace
