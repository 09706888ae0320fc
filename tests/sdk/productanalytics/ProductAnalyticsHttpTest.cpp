/*
 * Runs the product-analytics client against a real HTTP server on loopback and checks what
 * arrives, in which order, and what stays queued after failures. A test logs events, then
 * StepUntil steps the engine until the server's records and the client's counters agree. The
 * server answers on threads of its own, so its records are read through locked copies. Two clients
 * built one after the other over the same data folder play two runs of the program, the second
 * picking up the queue file the first left behind.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "sdk/productanalytics/ProductAnalytics.h"
#include "engine/platform/HttpClient.h"
#include "support/HostileServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace {

// A product-analytics endpoint on loopback: answers `failFirst` POSTs with 500 (keeping
// nothing), then accepts and records every event it receives.
class EventsServer {
public:
    EventsServer() {
        // Runs on a server thread, so the lock covers the whole answer. failFirst is looked at
        // before refuseNext, so a request answered with 500 leaves a pending refusal in place for
        // a later one.
        server_.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++requests_;
            if (failFirst > 0) {
                --failFirst;
                res.status = 500;
                return;
            }
            // One refusal only: the flag clears itself, and the request after it is accepted.
            if (refuseNext) {
                refuseNext = false;
                res.status = 400;
                return;
            }
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            lastKey_ = body.value("api_key", "");
            // The three lists grow together, so one index means the same event in each, and their
            // order is the order of arrival.
            for (auto& e : body["events"]) {
                properties_.push_back(e["event_properties"]);
                names_.push_back(e["event_type"].get<std::string>());
                ids_.push_back(e["insert_id"].get<std::string>());
            }
            res.status = 200;
            res.set_content(R"({"code":200})", "application/json");
        });
        // Connections close after one request, so stop() does not wait on an idle one.
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known by the time Url() is
        // called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server whose loop has not started yet would leave the loop running.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~EventsServer() {
        // listen_after_bind returns only once the server is stopped, so joining first would wait
        // forever.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    // Returns a copy made under the lock, so the test can compare it while the server thread goes
    // on adding events.
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex_);
        return names_;
    }
    std::vector<std::string> Ids() {
        std::lock_guard lock(mutex_);
        return ids_;
    }
    std::vector<nlohmann::json> Properties() {
        std::lock_guard lock(mutex_);
        return properties_;
    }
    int Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::string LastKey() {
        std::lock_guard lock(mutex_);
        return lastKey_;
    }

    // Tests set these two from their own thread without taking the mutex, while the handler reads
    // and changes them; hence the atomics.
    std::atomic<int> failFirst{0};
    std::atomic<bool> refuseNext{false};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    int requests_ = 0;
    std::vector<std::string> names_;
    std::vector<std::string> ids_;
    std::vector<nlohmann::json> properties_;
    std::string lastKey_;
};

class ProductAnalyticsHttpTest : public ::testing::Test {
protected:
    ProductAnalyticsHttpTest() : engine(clock) {
        engine::Application::SetDataDirectory(data.Path().string());
        // Small batches and short retry waits let the tests with repeated failures finish within
        // StepUntil's limit.
        settings.batchSize = 3;
        settings.flushIntervalSeconds = 0.0;
        settings.minRetrySeconds = 0.05;
        settings.maxRetrySeconds = 0.2;
        settings.timeoutSeconds = 5.0;
    }
    ~ProductAnalyticsHttpTest() override { engine::Application::Reset(); }

    // Steps frames (with a little real time for the loopback server) until `done` or a limit.
    bool StepUntil(const std::function<bool()>& done) {
        // At most 1500 rounds: 30 s of engine time, and at least 1.5 s of real time for the server
        // to answer in.
        for (int i = 0; i < 1500; ++i) {
            if (done()) return true;
            engine.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, since the last step may have been the one that met the condition.
        return done();
    }
    // Both ends are included: ("e", 1, 3) gives e1, e2, e3. It is empty when from is greater than
    // to.
    static std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }

    // The engine is built from the clock, so the clock is declared first. Clients are locals of
    // the test bodies and are gone before any of these members is destroyed.
    testsupport::TempFolder data{"zesto-product-analytics"};
    engine::ManualClock clock;
    engine::Engine engine;
    EventsServer server;
    sdk::ProductAnalyticsSettings settings;
};

TEST_F(ProductAnalyticsHttpTest, AServerFailingTheFirstSendsGetsEveryEventOnceInOrder) {
    server.failFirst = 3;
    sdk::ProductAnalytics client(settings);
    client.Initialize(server.Url(), "KEY-1");
    for (const auto& name : Numbered("e", 1, 7)) client.LogEvent(name, {{"n", 1}});

    // Both conditions are needed: the server records the events before its answer is back at the
    // client, so for a moment all seven names are there while the queue still holds some.
    ASSERT_TRUE(StepUntil([&] { return server.Names().size() == 7 && client.QueuedCount() == 0; }));
    EXPECT_EQ(server.Names(), Numbered("e", 1, 7));
    const auto ids = server.Ids();
    // A set drops duplicates, so equal sizes mean that no id was used twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "each event has its own id";
    EXPECT_EQ(client.BatchesFailed(), 3);
    EXPECT_EQ(server.LastKey(), "KEY-1");
}

TEST_F(ProductAnalyticsHttpTest, EventsNotYetAcknowledgedAreSentByTheNextRun) {
    // Far more failures than the first run waits for, so none of its events is accepted.
    server.failFirst = 1000;
    engine::ScopedLogCapture log;
    {
        sdk::ProductAnalytics first(settings);
        first.Initialize(server.Url(), "KEY-SECRET");
        for (const auto& name : Numbered("a", 1, 5)) first.LogEvent(name, {});
        // Waiting for IsSending to turn false ends the run between two requests, not in the middle
        // of one.
        ASSERT_TRUE(StepUntil([&] { return first.BatchesFailed() >= 2 && !first.IsSending(); }));
        EXPECT_EQ(first.QueuedCount(), 5u);
    }  // the run ends with its events unsent
    EXPECT_TRUE(server.Names().empty());

    // Replaces what is left of the 1000: the second run meets one more 500 and is then accepted.
    server.failFirst = 1;
    sdk::ProductAnalytics second(settings);
    second.Initialize(server.Url(), "KEY-SECRET");
    for (const auto& name : Numbered("b", 1, 2)) second.LogEvent(name, {});
    ASSERT_TRUE(StepUntil([&] { return server.Names().size() == 7 && second.QueuedCount() == 0; }));
    // The five kept events must come before the two new ones, although all seven are sent by the
    // second client.
    auto expected = Numbered("a", 1, 5);
    for (const auto& name : Numbered("b", 1, 2)) expected.push_back(name);
    EXPECT_EQ(server.Names(), expected);
    // The ids span both runs here, so numbering that started afresh in each run would show up as a
    // duplicate.
    const auto ids = server.Ids();
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Trace, "KEY-SECRET"));
}

TEST_F(ProductAnalyticsHttpTest, ADeferredPropertyIsNeverInTheKeptQueueAndIsFilledInWhenSent) {
    server.failFirst = 1000;
    std::string token = "secret-device-token";
    // Captures the variable by reference, so assigning to token later changes what both clients
    // get from this source.
    auto source = [&token] { return token; };
    {
        sdk::ProductAnalytics first(settings);
        first.DeferProperty("firebase_device_token", source);
        first.Initialize(server.Url(), "KEY");
        // The token is passed in as an ordinary property value, under the name registered as
        // deferred above. That value must not reach the file.
        first.LogEvent("bi_install", {{"appsflyer_device_id", "device-1"}, {"firebase_device_token", token}});
        ASSERT_TRUE(StepUntil([&] { return first.BatchesFailed() >= 1 && !first.IsSending(); }));
        first.SaveQueue();
        const std::string kept = testsupport::TempFolder::Read(first.QueueFilePath());
        // Finding the event name and the other property proves that the event was written, so the
        // missing token cannot be explained by an empty file.
        EXPECT_NE(kept.find("bi_install"), std::string::npos);
        EXPECT_NE(kept.find("device-1"), std::string::npos);
        EXPECT_EQ(kept.find(token), std::string::npos) << "the token is kept only under its own key";
    }
    // The next run sends the kept event with the token of the time of sending.
    server.failFirst = 0;
    token = "renewed-device-token";
    sdk::ProductAnalytics second(settings);
    second.DeferProperty("firebase_device_token", source);
    second.Initialize(server.Url(), "KEY");
    ASSERT_TRUE(StepUntil([&] { return server.Names().size() == 1 && second.QueuedCount() == 0; }));
    const auto sent = server.Properties();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("firebase_device_token", ""), "renewed-device-token");
    EXPECT_EQ(sent[0].value("appsflyer_device_id", ""), "device-1");
    // The events arrive with the value filled in and without a deferred_properties member.
    EXPECT_FALSE(sent[0].contains("deferred_properties"));
}

TEST_F(ProductAnalyticsHttpTest, AnAcceptedBatchWithAHugeAnswerIsSentOnceAndLittleOfTheAnswerIsRead) {
    testsupport::HostileServer hostile(testsupport::HostileServer::Oversized(size_t{400} << 20));
    // The peak is kept for the class and not per client, so it is reset to measure this exchange
    // alone.
    engine::HttpClient::ResetPeakBufferedBodyBytes();
    sdk::ProductAnalytics client(settings);
    client.Initialize(hostile.Url("/events"), "KEY");
    client.LogEvent("e", {});
    ASSERT_TRUE(StepUntil([&] { return client.BatchesSent() == 1 && client.QueuedCount() == 0; }));
    EXPECT_EQ(client.BatchesFailed(), 0) << "the 200 took the batch; the page behind it does not matter";
    // A single hit shows that the oversized answer did not cause the batch to be sent again.
    EXPECT_EQ(hostile.hits.load(), 1);
    EXPECT_LE(engine::HttpClient::PeakBufferedBodyBytes(), static_cast<size_t>(settings.maxReplyBytes));
}

TEST_F(ProductAnalyticsHttpTest, ABatchTheServerRefusesIsDroppedAndTheRestGoesOn) {
    // A 400 is final, unlike the 500 of the tests above: the batch leaves the queue without a
    // retry.
    server.refuseNext = true;
    engine::ScopedLogCapture log;
    sdk::ProductAnalytics client(settings);
    client.Initialize(server.Url(), "k");
    for (const auto& name : Numbered("r", 1, 3)) client.LogEvent(name, {});
    ASSERT_TRUE(StepUntil([&] { return client.QueuedCount() == 0; }));
    client.LogEvent("after", {});
    ASSERT_TRUE(StepUntil([&] { return server.Names().size() == 1; }));
    // The server records nothing for a refused request, so r1 to r3 are missing and only the later
    // event shows.
    EXPECT_EQ(server.Names(), (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "refused 3 events (HTTP 400)"));
}

TEST_F(ProductAnalyticsHttpTest, ADamagedQueueFileIsMovedAsideAndTheClientStartsEmpty) {
    // The probe is not initialized; it only tells where the queue file belongs.
    sdk::ProductAnalytics probe(settings);
    testsupport::TempFolder::Write(probe.QueueFilePath(), "{not json");
    engine::ScopedLogCapture log;
    sdk::ProductAnalytics client(settings);
    client.Initialize(server.Url(), "k");
    EXPECT_EQ(client.QueuedCount(), 0u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "damaged"));
    EXPECT_TRUE(std::filesystem::exists(client.QueueFilePath() + ".corrupt"));
    client.LogEvent("fresh", {});
    ASSERT_TRUE(StepUntil([&] { return server.Names().size() == 1; }));
}

TEST_F(ProductAnalyticsHttpTest, WithoutAnAddressNothingIsKeptOrSent) {
    sdk::ProductAnalytics client(settings);
    client.Initialize("", "k");
    client.LogEvent("e", {});
    // One second of engine time in 20 steps, ample with a flush interval of 0, so a client that
    // meant to send would have done so.
    for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    EXPECT_EQ(client.QueuedCount(), 0u);
    EXPECT_EQ(client.Logged().size(), 1u) << "still recorded for tests";
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(std::filesystem::exists(client.QueueFilePath()));
}

}  // namespace
