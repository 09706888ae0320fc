/*
 * Runs HttpClient against loopback servers and checks what its callback reports: success, refusal,
 * timeout, abort, redirect, decoding, downloads and body limits. The fixture starts an httplib
 * server with known routes on its own thread, while the tests send and poll on theirs. Fetch joins
 * the two: it sends a request, drives the frame loop until the callback has run, and returns the
 * response for the test to check. The client's requests and the platform settings outlive a single
 * test, so the fixture aborts what is pending and resets the platform before the next one starts.
 */
#include "support/HostileServer.h"
#include "support/TempFolder.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testsupport::TempFolder;

// windowBits picks the wrapper as well as the window size: 15 gives a zlib stream, which HTTP
// calls deflate, and 15 + 16 = 31 gives a gzip stream. The caller has to pass the one that matches
// the Content-Encoding it announces.
std::string Compress(const std::string& text, int windowBits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The text is packed by a single Z_FINISH call, which can only end the stream if the output
    // already has room for the worst case. deflateBound gives that size for the settings chosen
    // above, so it has to come after deflateInit2.
    std::string out(deflateBound(&z, text.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts off the part that was not written; its zero bytes would otherwise follow the compressed
    // stream in the body.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Accepts connections on loopback and never answers them.
class SilentServer {
public:
    // Listening is enough for a client to connect, because the kernel completes the handshake
    // while the connection waits in the backlog. No accept follows, so a request can be sent and
    // then waits for an answer that does not come.
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still zero, which asks the system for a free one; getsockname
        // below reads back which it chose, so tests do not depend on a fixed port.
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 16);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port that nothing listens on.
int RefusingPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding has the system pick a free port. There is no listen call, and the socket is closed
    // before the number is returned, so connecting to it is refused at once instead of running
    // into a timeout.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Numbered lines make a lost, repeated or swapped chunk visible, which a run of one letter would
// not. The loop stops at the first line that reaches 300000 bytes, so the size can be a little
// above that; use size() where the exact number matters.
const std::string kLargeBody = [] {
    std::string body;
    for (int i = 0; body.size() < 300000; ++i) body += "line " + std::to_string(i) + " of the download\n";
    return body;
}();

// Each test gets a fresh server on a port of its own. The handlers run on the server's threads,
// not on the test's, so anything a handler shares with a test body needs to be atomic or locked.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Served-By", "loopback");
            res.set_content("hello world", "text/plain");
        });
        // Sends back the body and the headers it received, so a test can see what really went over
        // the wire. The 201 shows that the status comes from the handler and is not just the usual
        // 200.
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Echo-Token", req.get_header_value("X-Token"));
            res.set_header("X-Echo-Agent", req.get_header_value("User-Agent"));
            res.status = 201;
            res.set_content(req.body, req.get_header_value("Content-Type").c_str());
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kLargeBody, "application/octet-stream");
        });
        // One handler serves both routes: the group in the pattern is the name of the encoding. A
        // client that did not offer that encoding gets 406, so the decoding test cannot pass with
        // a client that leaves out Accept-Encoding.
        server_.Get(R"(/(gzip|deflate))", [](const httplib::Request& req, httplib::Response& res) {
            const std::string encoding = req.matches[1];
            if (req.get_header_value("Accept-Encoding").find(encoding) == std::string::npos) {
                res.status = 406;
                return;
            }
            res.set_header("Content-Encoding", encoding);
            // Not a text type, so the server does not compress it again by itself.
            res.set_content(Compress(kLargeBody, encoding == "gzip" ? 15 + 16 : 15), "application/octet-stream");
        });
        // One request per connection, so stopping the server does not wait out kept-alive ones.
        server_.set_keep_alive_max_count(1);
        // Binding here, before the thread starts, means the port is known to Url without waiting
        // for the thread to report it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    // The order matters. Aborting and polling first lets the client finish with its requests while
    // the server still exists. The platform reset comes last and puts back settings such as the
    // reachability, which would otherwise make the next test's requests fail.
    void TearDown() override {
        HttpClient::AbortAll();
        HttpClient::Poll();
        // listen_after_bind returns only after the server is stopped, so joining first would wait
        // forever.
        server_.stop();
        thread_.join();
        Platform::Reset();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Sends and polls (through the frame loop) until the callback has run; counts its calls.
    HttpResponse Fetch(HttpRequest request, double limitSeconds = 5.0) {
        std::optional<HttpResponse> answer;
        int calls = 0;
        HttpClient::Send(std::move(request), [&](const HttpResponse& r) {
            answer = r;
            ++calls;
        });
        EXPECT_FALSE(answer.has_value()) << "the callback never runs inside Send";
        // This limit is the test's own patience, apart from the request's timeoutSeconds. It has
        // to be the longer of the two, as with the defaults of 5 s here and 2 s in Get, or a
        // timeout could not arrive as a response. If nothing arrives, the call count below fails
        // and an empty response is returned.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            // Runs the frame phase and not Poll itself, so a client that was not hooked into
            // FrameStart would get no answer here.
            PlayerLoop::Run(FramePhase::FrameStart);
            std::this_thread::sleep_for(1ms);
        }
        // Polling on after the answer gives a wrong second call of the callback the chance to
        // happen, which the count then shows.
        for (int i = 0; i < 5; ++i) HttpClient::Poll();
        EXPECT_EQ(calls, 1);
        return answer.value_or(HttpResponse{});
    }

    // Leaves maxBodyBytes unset. The client accepts that for loopback only, so a test that goes to
    // another address sets a limit or expects the refusal.
    static HttpRequest Get(std::string url, double timeout = 2.0) {
        HttpRequest r;
        r.url = std::move(url);
        r.timeoutSeconds = timeout;
        return r;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(HttpClientTest, GetAnswersStatusHeadersAndBody) {
    const HttpResponse r = Fetch(Get(Url("/hello")));
    EXPECT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.statusDescription, "OK");
    EXPECT_EQ(r.body, "hello world");
    // The server set this name as X-Served-By; the lookups in lower and upper case show that
    // header names are matched without regard to case.
    EXPECT_EQ(r.headers.Value("x-served-by"), "loopback");
    EXPECT_EQ(r.headers.Value("CONTENT-TYPE"), "text/plain");
    EXPECT_TRUE(r.error.empty());
}

TEST_F(HttpClientTest, PostSendsBodyHeadersAndUserAgent) {
    HttpRequest request = Get(Url("/echo"));
    request.method = HttpMethod::Post;
    request.body = std::string(5000, 'p') + "{\"level\": 3}";  // large enough that curl would ask for 100-continue
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("X-Token", "abc 123");
    request.userAgent = "ZestoTest/2";
    const HttpResponse r = Fetch(request);
    EXPECT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_EQ(r.statusCode, 201);
    EXPECT_EQ(r.body, request.body);
    EXPECT_EQ(r.headers.Value("X-Echo-Token"), "abc 123");
    EXPECT_EQ(r.headers.Value("X-Echo-Agent"), "ZestoTest/2");
    EXPECT_EQ(r.headers.Value("Content-Type"), "application/json");

    // An empty user agent stands for the client's default, not for a request without the header.
    request.userAgent.clear();
    EXPECT_EQ(Fetch(request).headers.Value("X-Echo-Agent"), HttpClient::DefaultUserAgent());
}

// A 404 is a complete answer, so the status, its description and the body stay readable beside the
// ProtocolError, and a caller can still show what the server said.
TEST_F(HttpClientTest, ErrorStatusIsAProtocolErrorThatKeepsTheAnswer) {
    const HttpResponse r = Fetch(Get(Url("/missing")));
    EXPECT_EQ(r.result, HttpResult::ProtocolError);
    EXPECT_EQ(r.statusCode, 404);
    EXPECT_EQ(r.statusDescription, "Not Found");
    EXPECT_EQ(r.body, "no such page");
    EXPECT_NE(r.error.find("404"), std::string::npos);
}

TEST_F(HttpClientTest, RedirectsAreFollowedUnlessTurnedOff) {
    const HttpResponse followed = Fetch(Get(Url("/moved")));
    EXPECT_EQ(followed.statusCode, 200);
    EXPECT_EQ(followed.body, "hello world");
    // The response carries the address that answered in the end, not the one that was asked for.
    EXPECT_EQ(followed.url, Url("/hello"));
    EXPECT_FALSE(followed.headers.Has("Location")) << "headers are the final answer's";

    // With following turned off, the 302 itself is the answer. Its Location is handed on as the
    // server sent it, still a relative path.
    HttpRequest request = Get(Url("/moved"));
    request.followRedirects = false;
    const HttpResponse stopped = Fetch(request);
    EXPECT_EQ(stopped.statusCode, 302);
    EXPECT_EQ(stopped.headers.Value("Location"), "/hello");
}

TEST_F(HttpClientTest, CompressedBodiesAreDecoded) {
    for (const char* path : {"/gzip", "/deflate"}) {
        const HttpResponse r = Fetch(Get(Url(path)));
        EXPECT_EQ(r.result, HttpResult::Success) << path << ": " << r.error;
        EXPECT_EQ(r.statusCode, 200) << path;
        // Compared inside EXPECT_TRUE so that a failure prints the path and the size, not two
        // bodies of 300000 bytes.
        EXPECT_TRUE(r.body == kLargeBody) << path << " gave " << r.body.size() << " bytes";
    }
}

TEST_F(HttpClientTest, DownloadStreamsTheBodyToAFile) {
    TempFolder folder;
    HttpRequest request = Get(Url("/large"));
    // The downloads folder does not exist yet, so the client has to create it before it can write.
    request.downloadPath = folder.File("downloads/large.txt");
    const HttpResponse r = Fetch(request);
    EXPECT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_TRUE(r.body.empty());
    EXPECT_TRUE(TempFolder::Read(request.downloadPath) == kLargeBody);
    // No .part file may stay beside the target, whether the download succeeded or failed.
    EXPECT_FALSE(std::filesystem::exists(request.downloadPath + ".part"));

    // A failed download leaves the earlier file as it was.
    request.url = Url("/missing");
    const HttpResponse failed = Fetch(request);
    EXPECT_EQ(failed.result, HttpResult::ProtocolError);
    // An error page is not the file that was asked for, so its text comes back in the body
    // although downloadPath is set.
    EXPECT_EQ(failed.body, "no such page");
    EXPECT_TRUE(TempFolder::Read(request.downloadPath) == kLargeBody);
    EXPECT_FALSE(std::filesystem::exists(request.downloadPath + ".part"));

    // A plain file stands where the target's folder would have to be. Creating the path then fails
    // for any user, which missing write permission would not do for root.
    TempFolder::Write(folder.File("blocker"), "x");
    request.url = Url("/large");
    request.downloadPath = folder.File("blocker") + "/large.txt";
    const HttpResponse unwritable = Fetch(request);
    EXPECT_EQ(unwritable.result, HttpResult::FileError);
    EXPECT_NE(unwritable.error.find(request.downloadPath), std::string::npos);
}

TEST_F(HttpClientTest, SilentServerTimesOutAfterTheLimit) {
    SilentServer silent;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse r = Fetch(Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", 0.3));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.result, HttpResult::Timeout) << r.error;
    // Bounded on both sides: the request may not give up before its 0.3 s are over, and the 3 s
    // leave room for a slow machine while staying below Fetch's own 5 s.
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 3s);
}

TEST_F(HttpClientTest, RefusedConnectionIsAConnectionError) {
    const HttpResponse r = Fetch(Get("http://127.0.0.1:" + std::to_string(RefusingPort()) + "/"));
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    // No HTTP answer arrived, so there is no status to report; zero marks that, and the error text
    // gives the reason.
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, UnsupportedSchemeIsRefused) {
    HttpRequest request = Get("file:///etc/hostname");
    request.maxBodyBytes = 1024;  // so that the scheme, not the missing limit, is what is refused
    const HttpResponse r = Fetch(request);
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, AbortEndsTheRequestOnceWithAborted) {
    SilentServer silent;
    std::vector<HttpResult> results;
    // The 5 s timeout is far longer than the test takes, so the abort is what ends the request.
    const HttpRequestHandle handle = HttpClient::Send(
        Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", 5.0),
        [&](const HttpResponse& r) { results.push_back(r.result); });
    for (int i = 0; i < 5; ++i) HttpClient::Poll();
    EXPECT_TRUE(handle.IsPending());
    // Aborting twice before the poll must still give one callback, and the abort after the request
    // has ended, further down, must give none.
    handle.Abort();
    handle.Abort();
    EXPECT_TRUE(results.empty()) << "the callback waits for the poll";
    for (int i = 0; i < 5; ++i) HttpClient::Poll();
    EXPECT_EQ(results, std::vector<HttpResult>{HttpResult::Aborted});
    EXPECT_FALSE(handle.IsPending());
    handle.Abort();
    HttpClient::Poll();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HttpClientTest, NotReachableFailsAtTheNextPollWithoutTouchingTheNetwork) {
    // Raised on a server thread and read on the test's thread.
    std::atomic<int> hits{0};
    server_.Get("/count", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("counted", "text/plain");
    });
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    const HttpResponse r = Fetch(Get(Url("/count")));
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_EQ(hits.load(), 0);

    // A request already under way fails too when the network goes.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalArea);
    SilentServer silent;
    std::optional<HttpResult> inFlight;
    HttpClient::Send(Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", 5.0),
                     [&](const HttpResponse& response) { inFlight = response.result; });
    // Polls once while the network is still reachable, so the change that follows meets a request
    // already under way and not one that is refused from the start.
    HttpClient::Poll();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    HttpClient::Poll();
    EXPECT_EQ(inFlight, HttpResult::ConnectionError);

    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrier);
    // The same route answers once the network is back, so the zero above came from the
    // reachability and not from a broken route. A count of exactly one also shows that the refused
    // request was not sent later.
    EXPECT_EQ(Fetch(Get(Url("/count"))).body, "counted");
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    int calls = 0;
    // A file URL is refused without any server, so both requests are due at the next poll, and
    // that one poll has to deliver the second callback despite the exception from the first.
    HttpClient::Send(Get("file:///x"), [](const HttpResponse&) { throw std::runtime_error("boom"); });
    HttpClient::Send(Get("file:///y"), [&](const HttpResponse&) { ++calls; });
    ScopedLogCapture log;
    HttpClient::Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "boom"));
}

TEST_F(HttpClientTest, RequestsPendingWhenTheEngineStopsAreDroppedWithoutTheirCallback) {
    SilentServer silent;
    int calls = 0;
    ManualClock clock;
    {
        Engine first(clock);
        HttpClient::Send(Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", 5.0),
                         [&calls](const HttpResponse&) { ++calls; });
        // This request is refused, but its callback waits for a poll that does not come while the
        // first engine lives, so it counts as pending beside the one at the silent server.
        HttpClient::Send(Get("file:///refused"), [&calls](const HttpResponse&) { ++calls; });
        EXPECT_EQ(HttpClient::PendingCount(), 2u);
    }
    EXPECT_EQ(HttpClient::PendingCount(), 0u);
    Engine second(clock);
    // Frames on a new engine would run any callback left over from the first one.
    second.Steps(3, 0.02f);
    EXPECT_EQ(calls, 0);
}

// Encoding works on bytes: the ó is C3 B3 in UTF-8 and becomes %C3%B3. Letters, digits and - _ . ~
// stay as they are, and a space becomes %20, not a plus sign. The percent sign is encoded too, so
// a value that is already encoded would be encoded twice.
TEST(HttpEscapeTest, QueryValuesArePercentEncoded) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain-Value_1.2~", "plain-Value_1.2~"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"100%/?#+", "100%25%2F%3F%23%2B"},
        {"Gól", "G%C3%B3l"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::EscapeQueryValue(c.in), c.out) << c.in;
}

TEST_F(HttpClientTest, ABodyOverItsLimitEndsAsAProtocolErrorAndWritesNoFile) {
    HttpRequest request = Get(Url("/large"));
    request.maxBodyBytes = 1000;
    const HttpResponse inMemory = Fetch(request);
    EXPECT_EQ(inMemory.result, HttpResult::ProtocolError);
    EXPECT_NE(inMemory.error.find("1000 bytes"), std::string::npos) << inMemory.error;

    TempFolder folder;
    request.downloadPath = folder.File("large.txt");
    const HttpResponse toFile = Fetch(request);
    EXPECT_EQ(toFile.result, HttpResult::ProtocolError);
    EXPECT_FALSE(std::filesystem::exists(request.downloadPath));
    EXPECT_FALSE(std::filesystem::exists(request.downloadPath + ".part"));

    // The limit is inclusive: a body of exactly maxBodyBytes succeeds. The same target path is
    // used again, so the refused download must not have left anything in the way.
    request.maxBodyBytes = kLargeBody.size();
    const HttpResponse exact = Fetch(request);
    EXPECT_EQ(exact.result, HttpResult::Success) << exact.error;
    EXPECT_TRUE(TempFolder::Read(request.downloadPath) == kLargeBody);
}

TEST_F(HttpClientTest, AGzipBombIsStoppedAtTheLimitOfItsUnpackedBytes) {
    // About a MiB on the wire if it were all sent; a GiB once unpacked.
    testsupport::HostileServer bomb(testsupport::HostileServer::GzipBomb(size_t{1} << 30));
    // The limit counts unpacked bytes. Here 1 GiB is packed into about 1 MiB, roughly 1000 to 1,
    // so a limit on wire bytes would let through about a thousand times as much.
    constexpr size_t kLimit = 64 * 1024;
    for (bool toFile : {false, true}) {
        SCOPED_TRACE(toFile ? "to a file" : "in memory");
        TempFolder folder;
        // The request's timeout and Fetch's limit are both 10 s, well above the 3 s allowed below,
        // so a slow unpacking shows up as a failed time check and not as a Timeout.
        HttpRequest request = Get(bomb.Url("/bomb"), 10.0);
        request.maxBodyBytes = kLimit;
        if (toFile) request.downloadPath = folder.File("bomb.bin");
        // The peak is kept across requests. Without the reset, a larger body read earlier, such as
        // the 300000 bytes of kLargeBody, could exceed the 65536 checked below.
        HttpClient::ResetPeakBufferedBodyBytes();
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse r = Fetch(request, 10.0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "stopped early, not unpacked in full";
        EXPECT_EQ(r.result, HttpResult::ProtocolError);
        EXPECT_TRUE(r.bodyTooLarge);
        EXPECT_TRUE(r.body.empty()) << "a cut-off body is not handed on";
        EXPECT_GT(r.bodyBytesRead, 0u) << "the body was unpacked up to the limit";
        EXPECT_LE(r.bodyBytesRead, kLimit);
        EXPECT_LE(HttpClient::PeakBufferedBodyBytes(), kLimit);
        EXPECT_LT(bomb.wireBytes.load(), size_t{2} << 20);
        if (toFile) {
            EXPECT_FALSE(std::filesystem::exists(request.downloadPath));
            EXPECT_FALSE(std::filesystem::exists(request.downloadPath + ".part"));
        }
    }
}

TEST_F(HttpClientTest, ARequestToOutsideWithoutAByteLimitIsRefusedBeforeItIsSent) {
    engine::ScopedLogCapture log;
    struct Case {
        const char* url;
        bool refused;
    };
    // The last two names begin like loopback addresses but belong to other hosts, so the exemption
    // has to compare the whole host and not a prefix. Names under .invalid are reserved and do not
    // resolve; had the client tried them, the result would be a connection error and not the
    // ProtocolError expected here.
    const Case cases[] = {
        {"http://192.0.2.1/", true},  // a documentation address: nothing answers there
        {"https://example.invalid/config.json", true},
        {"http://127.0.0.1.example.invalid/", true},  // a name that only starts like loopback
        {"http://localhost.example.invalid/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResponse r = Fetch(Get(c.url, 0.5));
        EXPECT_EQ(r.result, HttpResult::ProtocolError);
        EXPECT_NE(r.error.find("byte limit"), std::string::npos) << r.error;
        EXPECT_EQ(r.statusCode, 0);
    }
    // One error is logged for each refused request, so a missing limit can be found in the log
    // even where the caller ignores the response.
    EXPECT_EQ(log->Count(LogLevel::Error, "without a byte limit"), std::size(cases));
    // Loopback (tests, tools) may read without a limit.
    const HttpResponse local = Fetch(Get(Url("/large")));
    EXPECT_EQ(local.result, HttpResult::Success);
    EXPECT_EQ(local.body, kLargeBody);
}

}  // namespace
}  // namespace engine
