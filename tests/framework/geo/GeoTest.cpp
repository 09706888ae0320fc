/*
 * Tests the country lookup and the internet check against real sockets on the loopback address. A
 * small HTTP server gives fixed replies, a silent socket forces timeouts, and a hostile server
 * sends huge bodies. Requests take real time, so the fixture's helpers keep stepping frames, with
 * short sleeps, until a result arrives or a limit passes. A lookup step writes the country into
 * shared geo data and completes true even when the lookup fails, so loading can go on without a
 * country.
 */
#include "framework/geo/GeoData.h"
#include "framework/geo/GeoRequest.h"
#include "framework/geo/IpApiConfig.h"
#include "framework/geo/IpApiWaiter.h"
#include "framework/utils/NetworkExtension.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "support/HostileServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using Modules::Core::IpApi::Data::GeoData;
using Orvik::Modules::Core::IpApi::GeoRequest;
using Orvik::Modules::Core::IpApi::IpApiConfig;
using Orvik::Modules::Core::IpApi::IpApiWaiter;

// A loopback HTTP server answering every GET of /geo with a fixed status and body.
class GeoServer {
public:
    GeoServer(int status, std::string body) {
        // Runs on the server's thread, so the counter the tests read must be atomic; status and
        // body are copied in because the constructor's parameters are gone by then.
        server_.Get("/geo", [this, status, body](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.status = status;
            response.set_content(body, "application/json");
        });
        // One request per connection, so stopping never waits for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known to Url(); waiting until the server
        // runs means a test's first request, or an early destructor's stop, finds it listening.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GeoServer() {
        // Stop must come first, or the join would wait for a listening loop that never ends.
        // Without the join, destroying a running thread would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/geo"; }
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A socket that listens but never answers: connections open, replies never come.
class SilentServer {
public:
    SilentServer() {
        // Nothing ever accepts, but the system completes connections for a listening socket up to
        // its backlog, so a client connects and then waits for bytes in vain.
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one; getsockname then reads back the port it chose.
        address.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd_, 16);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/geo"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class GeoTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::ScopedLogCapture log;
    std::shared_ptr<GeoData> geoData = std::make_shared<GeoData>();
    std::shared_ptr<IpApiConfig> config = std::make_shared<IpApiConfig>();

    // Reachability is global state, so it is restored even when a test stops halfway, or later
    // tests would run offline.
    void TearDown() override { engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea); }

    // Steps frames until `done` or a real-time limit passes; returns the real seconds taken.
    double StepUntil(const std::function<bool()>& done, double limitSeconds = 5.0) {
        const auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        // Uses real time because the sockets do; the engine's clock is moved by hand. Reaching the
        // limit is no failure here, so callers check their own condition afterwards.
        while (!done() && elapsed() < limitSeconds) {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return elapsed();
    }

    // Runs the lookup step to its end; returns whether its command completed true.
    bool RunWaiter(IpApiWaiter& waiter) {
        auto command = waiter.GetWaiter();
        int completions = 0;
        bool success = false;
        auto subscription = command->Completed().Subscribe([&](auto&, bool ok) {
            ++completions;
            success = ok;
        });
        command->Execute();
        EXPECT_EQ(completions, 0) << "a step is never handed on within Execute";
        StepUntil([&] { return completions > 0; });
        EXPECT_EQ(completions, 1);
        return success;
    }
};

TEST_F(GeoTest, ReplyCountryDecidesEuAndChina) {
    struct Case {
        std::string cc;
        bool inEu;
        bool inCn;
    };
    // Codes are compared exactly: "DE" is in the table, the lower-case "de" is not. "GB" counts as
    // inside.
    for (const Case& c : {Case{"DE", true, false}, Case{"GB", true, false}, Case{"CN", false, true},
                          Case{"de", false, false}, Case{"US", false, false}}) {
        SCOPED_TRACE(c.cc);
        // For "DE" the body is 26 bytes long, which is the length the log check after the loop
        // expects.
        GeoServer server(200, R"({"ip":"1.2.3.4","cc":")" + c.cc + R"("})");
        config->SetGeoApiURL(server.Url());
        geoData = std::make_shared<GeoData>();
        IpApiWaiter waiter(config, geoData);
        EXPECT_TRUE(RunWaiter(waiter));
        EXPECT_EQ(server.hits, 1);
        EXPECT_TRUE(geoData->IsInited);
        EXPECT_EQ(geoData->Country, c.cc);
        EXPECT_EQ(geoData->InEu(), c.inEu);
        EXPECT_EQ(geoData->InCn(), c.inCn);
    }
    // The reply is logged by its length and an escaped start, never in full.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, R"(Received: 26 bytes "{\"ip\":\"1.2.3.4\",\"cc\":\"DE...")"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, R"("cc":"DE"})"));
}

TEST_F(GeoTest, UnusableRepliesAreFailedTriesAndTheCountryStaysNone) {
    struct Case {
        int status;
        std::string body;
    };
    // Four ways to be unusable: not JSON, JSON without an object, a country that is not text, and
    // an error status with a readable body. Three hits per server show that each is tried again.
    for (const Case& c : {Case{200, "not json"}, Case{200, "null"}, Case{200, R"({"cc": 5})"}, Case{500, "{}"}}) {
        SCOPED_TRACE(c.body);
        GeoServer server(c.status, c.body);
        config->SetGeoApiURL(server.Url());
        geoData = std::make_shared<GeoData>();
        IpApiWaiter waiter(config, geoData);
        EXPECT_TRUE(RunWaiter(waiter));
        EXPECT_EQ(server.hits, 3);
        EXPECT_FALSE(geoData->IsInited);
        EXPECT_EQ(geoData->Country, "none");
        EXPECT_FALSE(geoData->InEu());
    }
}

TEST_F(GeoTest, RepliesPastTheByteLimitAreFailedTriesHeldToTheLimit) {
    using testsupport::HostileServer;
    // The sizes asked for are 400 MiB and 1 GiB against a limit of 16384 bytes, so reading a reply
    // whole would show in the peak.
    for (const auto& reply : {HostileServer::Oversized(size_t{400} << 20), HostileServer::GzipBomb(size_t{1} << 30)}) {
        SCOPED_TRACE(reply.kind == HostileServer::Kind::GzipBomb ? "gzip bomb" : "oversized");
        engine::ScopedLogCapture capture;
        HostileServer server(reply);
        config->SetGeoApiURL(server.Url());
        geoData = std::make_shared<GeoData>();
        // The peak is kept for the whole client, so an earlier, larger reply must be cleared
        // first.
        engine::HttpClient::ResetPeakBufferedBodyBytes();
        IpApiWaiter waiter(config, geoData);
        EXPECT_TRUE(RunWaiter(waiter));
        EXPECT_EQ(server.hits.load(), 3);
        EXPECT_EQ(geoData->Country, "none");
        EXPECT_LE(engine::HttpClient::PeakBufferedBodyBytes(), config->MaxReplyBytes());
        EXPECT_EQ(capture->Count(engine::LogLevel::Error, "the country lookup: the reply is longer than 16384 bytes"), 3u);
    }
}

TEST_F(GeoTest, SilentServiceEndsAfterThreeTimedOutTries) {
    SilentServer server;
    auto request = std::make_shared<GeoRequest<GeoData>>(0.2, 3, server.Url());
    bool done = false;
    // Starts with a value so that an empty result proves the callback wrote it.
    std::optional<GeoData> result = GeoData{};
    request->Request([&](const std::optional<GeoData>& data) {
        done = true;
        result = data;
    });
    const double seconds = StepUntil([&] { return done; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(request->RequestIndex(), 3);
    // Three tries of 0.2 s make 0.6 s; 0.55 allows for timer slack, and the upper limit shows that
    // the tries do not go on.
    EXPECT_GE(seconds, 0.55);
    EXPECT_LT(seconds, 3.0);
}

TEST_F(GeoTest, OfflineOrUnconfiguredLookupSendsNothing) {
    GeoServer server(200, R"({"cc":"DE"})");
    config->SetGeoApiURL(server.Url());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    IpApiWaiter offline(config, geoData);
    EXPECT_TRUE(RunWaiter(offline));
    // Restored first, so that the second lookup is stopped by its empty configuration and not by
    // being offline.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea);

    auto empty = std::make_shared<IpApiConfig>();
    IpApiWaiter unconfigured(empty, geoData);
    EXPECT_TRUE(RunWaiter(unconfigured));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "not configured"));

    EXPECT_EQ(server.hits, 0);
    EXPECT_EQ(geoData->Country, "none");
    EXPECT_EQ(offline.Order(), -100);
}

TEST(GeoDataTest, TextFormAndTables) {
    GeoData data;
    EXPECT_EQ(data.ToString(), "[PrivacyPoliceGeoData IsInited=False InEu=False InCn=False Country=none");
    data.IsInited = true;
    data.Country = "FR";
    EXPECT_EQ(data.ToString(), "[PrivacyPoliceGeoData IsInited=True InEu=True InCn=False Country=FR");
    EXPECT_EQ(GeoData::EUROPEAN_CONTRIES.size(), 28u);
    EXPECT_EQ(GeoData::EUROPEAN_CONTRIES.front(), "AT");
    EXPECT_EQ(GeoData::EUROPEAN_CONTRIES.back(), "GB");
}

TEST_F(GeoTest, InternetCheckAnswersByTheRequestResult) {
    struct Case {
        int status;
        bool expected;
    };
    for (const Case& c : {Case{200, true}, Case{404, false}, Case{503, false}}) {
        SCOPED_TRACE(c.status);
        GeoServer server(c.status, "page");
        auto check = Orvik::Core::Utils::NetworkExtension::CheckInternetConnectionAsync(server.Url());
        EXPECT_FALSE(check->IsDone());
        StepUntil([&] { return check->IsDone(); });
        EXPECT_TRUE(check->IsDone());
        EXPECT_EQ(check->Result(), c.expected);
    }
}

TEST_F(GeoTest, InternetCheckReadsLittleOfALongPageAndCountsItsAnswer) {
    testsupport::HostileServer server(testsupport::HostileServer::Oversized(size_t{400} << 20, "text/html"));
    engine::HttpClient::ResetPeakBufferedBodyBytes();
    auto check = Orvik::Core::Utils::NetworkExtension::CheckInternetConnectionAsync(server.Url());
    StepUntil([&] { return check->IsDone(); });
    ASSERT_TRUE(check->IsDone());
    // Unlike the lookup, where a reply over its limit is a failed try, the check needs just an
    // answer and may stop reading at its own limit.
    EXPECT_TRUE(check->Result()) << "the page answered: the connection works";
    EXPECT_LE(engine::HttpClient::PeakBufferedBodyBytes(), Orvik::Core::Utils::NetworkExtension::kCheckBodyBytes);
}

TEST_F(GeoTest, InternetCheckOfASilentHostEndsAtItsTimeout) {
    SilentServer server;
    std::optional<bool> answer;
    // The timeout of 0.2 s is passed in because the default of 10 s would outlast the 5 s limit of
    // StepUntil.
    Orvik::Core::Utils::NetworkExtension::CheckInternetConnection([&](bool ok) { answer = ok; }, server.Url(), 0.2);
    StepUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_DOUBLE_EQ(Orvik::Core::Utils::NetworkExtension::DefaultTimeoutSeconds(), 10.0);
}

}  // namespace
