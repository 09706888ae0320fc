#include "engine/core/Engine.h"
#include "engine/core/Log.h"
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

std::optional<sdk::TaskStatus> FetchOver(const std::string& url, sdk::RemoteConfig& rc, engine::Engine& engine) {
    sdk::RemoteConfigSettings s;
    s.url = url;
    s.timeoutSeconds = 5.f;
    rc.Configure(s);
    std::optional<sdk::TaskStatus> fetched;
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
    LoopbackServer server(R"({"A": 1})", 503);
    sdk::RemoteConfig rc;
    engine::ScopedLogCapture log;
    EXPECT_EQ(FetchOver(server.Url(), rc, engine), sdk::TaskStatus::Faulted);
    EXPECT_EQ(rc.GetValue("A").Source(), sdk::ValueSource::StaticValue);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "503"));
}

}  // namespace
