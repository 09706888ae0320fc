/*
 * Runs HTTP transfers over one libcurl multi handle per engine, kept with its queues in
 * HttpClientState. Send builds a heap-held Transfer and puts it in `active`, or straight into
 * `finished` when it cannot start. Poll drives curl, which fills the response through OnHeader and
 * OnBody; Complete then settles the result and the Transfer moves to `finished`. Callbacks run at
 * the end of Poll, so requests that failed at once and those that ran are answered the same way.
 * bufferedBodyBytes rises in OnBody and falls when a body is dropped or its callback has run.
 */
#include "engine/platform/HttpClient.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;

using Transfer = HttpClientState::Transfer;
using ClientState = HttpClientState;

ClientState& State() { return EngineState::Current().http; }

}  // namespace

// The engine is going away: its requests end here, and their callbacks (which belong to objects
// that are gone) never run.
void HttpClientState::DropAll() {
    // Easy handles must leave the multi handle before ~Transfer cleans them up.
    for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
    // Moved to locals, so the queues are already empty when the transfers and their callbacks are
    // destroyed at the end of the scope.
    auto dropped = std::move(active);
    auto done = std::move(finished);
    active.clear();
    finished.clear();
}

namespace {

// Creates the multi handle on first use and registers the frame poll with it. Global curl setup
// happens once per process, though each engine has its own handle.
CURLM* Multi() {
    ClientState& s = State();
    if (!s.multi) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        s.multi = curl_multi_init();
        s.frameSystem = PlayerLoop::Register(FramePhase::FrameStart, LoopSystem::HttpPoll, [] { HttpClient::Poll(); });
    }
    return s.multi;
}

// Records the failure and deletes a partial download. Status, headers and any body already read
// stay in the response, so a callback can still read an error page.
void Fail(Transfer& t, HttpResult result, std::string error) {
    t.response.result = result;
    t.response.error = std::move(error);
    t.CloseAndDiscardFile();
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    t.bodyBytes += bytes;
    // A body of exactly maxBodyBytes passes. With a limit of 100, chunks of 60 and 40 are taken,
    // and one more byte makes 101 and stops the transfer. Returning less than was offered makes
    // curl end with CURLE_WRITE_ERROR; the flag tells Complete why.
    if (t.request.maxBodyBytes > 0 && t.bodyBytes > t.request.maxBodyBytes) {
        t.tooLarge = true;
        return 0;
    }
    t.response.bodyBytesRead = t.bodyBytes;
    // Settled at the first chunk of each answer, when the status is known. From 400 up the body
    // goes to memory instead of the file.
    if (t.file && !t.bodyDecided) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.bodyToFile = status < 400;  // an error page is not the download
        t.bodyDecided = true;
    }
    if (t.bodyToFile) {
        if (std::fwrite(data, 1, bytes, t.file) != bytes) {
            t.fileFailed = true;
            return 0;
        }
        return bytes;
    }
    t.response.body.append(data, bytes);
    ClientState& s = State();
    s.bufferedBodyBytes += bytes;
    s.peakBufferedBodyBytes = std::max(s.peakBufferedBodyBytes, s.bufferedBodyBytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // curl passes the line with its length and no terminating zero, hence the view.
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // Each answer (a redirect, a 100 Continue) starts over.
        t.response.headers.Clear();
        t.response.statusLine = std::string(line);
        t.response.statusDescription.clear();
        // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the description starts at 13.
        // Without a second space it stays empty.
        const size_t code = line.find(' ');
        const size_t text = code == std::string_view::npos ? code : line.find(' ', code + 1);
        if (text != std::string_view::npos) t.response.statusDescription = std::string(line.substr(text + 1));
        t.bodyDecided = false;
        t.bodyBytes = 0;
        return bytes;
    }
    const size_t colon = line.find(':');
    // The blank line that ends the headers lands here. It must still report all its bytes as
    // taken, or curl would fail the transfer.
    if (colon == std::string_view::npos) return bytes;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    t.response.headers.Add(std::string(line.substr(0, colon)), std::string(value));
    return bytes;
}

HttpResult ResultOf(CURLcode code, const Transfer& t) {
    switch (code) {
        case CURLE_OK:
            return HttpResult::Success;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpResult::Timeout;
        // OnBody causes this code on purpose in two cases, which its flags tell apart.
        case CURLE_WRITE_ERROR:
            if (t.tooLarge) return HttpResult::ProtocolError;
            return t.fileFailed ? HttpResult::FileError : HttpResult::ConnectionError;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpResult::Aborted;
        case CURLE_PARTIAL_FILE:  // the answer ended before its declared length
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_RANGE_ERROR:
            return HttpResult::ProtocolError;
        default:
            return HttpResult::ConnectionError;
    }
}

// Turns curl's verdict into the final response. The order matters: a body over the limit first,
// then other curl errors, then the HTTP status, and only then is a download put in place.
void Complete(Transfer& t, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    t.response.statusCode = static_cast<int>(status);
    if (char* url = nullptr; curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url) {
        t.response.url = url;
    }

    if (code != CURLE_OK && t.tooLarge) {
        // What was read of it goes: nobody may take a cut-off body for the whole one.
        State().bufferedBodyBytes -= std::min(State().bufferedBodyBytes, t.response.body.size());
        t.response.body.clear();
        t.response.body.shrink_to_fit();
        t.response.bodyTooLarge = true;
        Fail(t, HttpResult::ProtocolError,
             "the body is longer than " + std::to_string(t.request.maxBodyBytes) + " bytes");
        return;
    }
    if (code != CURLE_OK) {
        // The error buffer holds curl's detailed message but can be empty; the general text for
        // the code then stands in.
        const std::string text = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        Fail(t, ResultOf(code, t), t.fileFailed ? "could not write " + t.request.downloadPath + ": " + text : text);
        return;
    }
    if (status >= 400) {
        Fail(t, HttpResult::ProtocolError, t.response.statusLine.empty() ? "HTTP " + std::to_string(status)
                                                                         : t.response.statusLine);
        return;
    }
    if (t.file) {
        // fwrite may only have filled the stdio buffer, so a full disk can first show at this
        // flush. The rename comes after closing, so the target name never refers to a half-written
        // file. A successful answer without a body leaves an empty file.
        const bool flushed = std::fflush(t.file) == 0;
        std::fclose(t.file);
        t.file = nullptr;
        std::error_code ec;
        if (flushed) std::filesystem::rename(t.partPath, t.request.downloadPath, ec);
        if (!flushed || ec) {
            Fail(t, HttpResult::FileError,
                 "could not write " + t.request.downloadPath + ": " + (ec ? ec.message() : "flush failed"));
            return;
        }
        // ~Transfer removes whatever partPath names, so the path is forgotten once the file has
        // its final name.
        t.partPath.clear();
    }
    t.response.result = HttpResult::Success;
}

bool OpenDownload(Transfer& t) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(t.request.downloadPath);
    // A failure here is not checked, because the fopen below then fails and reports the reason.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    t.partPath = t.request.downloadPath + ".part";
    t.file = std::fopen(t.partPath.c_str(), "wb");
    if (!t.file) {
        // errno is read first, before another call can change it. Clearing partPath then keeps
        // Fail from deleting a file this transfer did not open.
        const std::string reason = std::strerror(errno);
        t.partPath.clear();
        Fail(t, HttpResult::FileError, "could not open " + t.request.downloadPath + " for writing: " + reason);
        return false;
    }
    return true;
}

bool Configure(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) {
        Fail(t, HttpResult::ConnectionError, "could not create a transfer");
        return false;
    }
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    // Lets Poll get from a curl message back to its Transfer. The pointer stays good while the
    // unique_ptr moves between queues, since the object itself does not move.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Local servers are reached directly even when the environment sets a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (r.timeoutSeconds > 0) {
        // curl reads 0 as no limit, so a tiny timeout must not round down to it: 0.0004 s gives
        // 0.4, cut to 0 and raised to 1 ms, while 1.5 s gives 1500.
        const long ms = std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.0));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    }
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    const std::string agent = r.userAgent.empty() ? HttpClient::DefaultUserAgent() : r.userAgent;
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());  // curl copies option strings
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

    for (const auto& [name, value] : r.headers.Entries()) {
        // curl takes "Name:" as an order to drop that header; "Name;" sends it with an empty
        // value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which otherwise copies only up to the first
        // zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
        // Waiting for "100 Continue" only adds a round trip.
        if (!r.headers.Has("Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
    }
    // curl keeps this pointer without copying the list, so ~Transfer frees the list only after the
    // easy handle.
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    return true;
}

bool NetworkOff() { return Application::InternetReachability() == NetworkReachability::NotReachable; }

// Whether the address names this machine (tests and tools serve there); an address that does
// not parse is not.
bool IsLoopback(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    char* host = nullptr;
    bool loopback = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        const std::string h(host);
        in_addr v4{};
        loopback = h == "localhost" || h == "[::1]" || h == "::1" ||
                   (inet_pton(AF_INET, h.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
    }
    curl_free(host);
    curl_url_cleanup(parsed);
    return loopback;
}

}  // namespace

HttpRequestHandle HttpClient::Send(HttpRequest request, Callback callback) {
    ClientState& s = State();
    // Comes before the checks because Poll returns early without a multi handle, and a refused
    // request needs a poll to deliver its callback.
    CURLM* multi = Multi();
    auto t = std::make_unique<Transfer>();
    // Counting starts at 1, which leaves 0 for a handle that names no request.
    t->id = ++s.nextId;
    t->request = std::move(request);
    t->callback = std::move(callback);
    t->response.url = t->request.url;
    const HttpRequestHandle handle(t->id);

    if (NetworkOff()) {
        Fail(*t, HttpResult::ConnectionError, "the network is not reachable");
    } else if (t->request.maxBodyBytes == 0 && !IsLoopback(t->request.url)) {
        // A reply of any length could take all memory: every request to outside says how much
        // it may read.
        Log::Error("HttpClient: a request without a byte limit to {} is refused", Log::Clip(t->request.url, 120));
        Fail(*t, HttpResult::ProtocolError, "refused: a request to outside needs a byte limit");
    } else if ((t->request.downloadPath.empty() || OpenDownload(*t)) && Configure(*t)) {
        const CURLMcode rc = curl_multi_add_handle(multi, t->easy);
        if (rc == CURLM_OK) {
            s.active.emplace(t->id, std::move(t));
            return handle;
        }
        Fail(*t, HttpResult::ConnectionError, curl_multi_strerror(rc));
    }
    s.finished.push_back(std::move(t));
    return handle;
}

void HttpClient::Poll() {
    ClientState& s = State();
    // The flag stops a nested poll while curl is working. It is cleared before the callbacks, so a
    // callback may itself call Poll.
    if (s.polling || !s.multi) return;
    s.polling = true;

    // Ids are gathered first and handled after the loops: erasing from `active` would break its
    // iteration, and removing a handle would invalidate the curl message being read.
    std::vector<uint64_t> ended;
    if (NetworkOff()) {
        for (auto& [id, t] : s.active) {
            Fail(*t, HttpResult::ConnectionError, "the network is not reachable");
            ended.push_back(id);
        }
    } else {
        int running = 0;
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            Complete(*t, message->data.result);
            ended.push_back(t->id);
        }
    }
    for (uint64_t id : ended) {
        auto it = s.active.find(id);
        if (it == s.active.end()) continue;
        curl_multi_remove_handle(s.multi, it->second->easy);
        s.finished.push_back(std::move(it->second));
        s.active.erase(it);
    }

    // Callbacks may send new requests; those wait for the next poll.
    std::deque<std::unique_ptr<Transfer>> done;
    // The swap empties `finished`, so a callback that sends, aborts or polls cannot disturb this
    // loop or run an entry twice.
    done.swap(s.finished);
    s.polling = false;
    for (auto& t : done) {
        if (t->callback) {
            // An exception is logged and goes no further, so the remaining callbacks still run.
            try {
                t->callback(t->response);
            } catch (const std::exception& e) {
                Log::Error("Exception in HTTP callback for {}: {}", t->request.url, e.what());
            } catch (...) {
                Log::Error("Exception in HTTP callback for {}: unknown", t->request.url);
            }
        }
        ClientState& after = State();
        // The body counts as buffered until its callback returns, then the Transfer's share is
        // taken off.
        after.bufferedBodyBytes -= std::min(after.bufferedBodyBytes, t->response.body.size());
    }
}

// Leaves the callback to the next poll in both cases. An id that is in neither queue is ignored.
void HttpClient::Abort(uint64_t id) {
    ClientState& s = State();
    if (auto it = s.active.find(id); it != s.active.end()) {
        curl_multi_remove_handle(s.multi, it->second->easy);
        Fail(*it->second, HttpResult::Aborted, "aborted");
        s.finished.push_back(std::move(it->second));
        s.active.erase(it);
        return;
    }
    // Ended but not yet told: the caller no longer wants the answer.
    for (auto& t : s.finished) {
        if (t->id != id || t->response.result == HttpResult::Aborted) continue;
        // Subtracted here and the body emptied, so Poll later takes off 0 rather than the same
        // bytes twice. A download already renamed into place stays there, as its partPath is
        // empty.
        s.bufferedBodyBytes -= std::min(s.bufferedBodyBytes, t->response.body.size());
        t->response.body.clear();
        Fail(*t, HttpResult::Aborted, "aborted");
    }
}

bool HttpClient::IsPending(uint64_t id) {
    ClientState& s = State();
    if (s.active.count(id)) return true;
    for (auto& t : s.finished) {
        if (t->id == id) return true;
    }
    return false;
}

size_t HttpClient::PendingCount() { return State().active.size() + State().finished.size(); }

void HttpClient::AbortAll() {
    // Ids are copied first because Abort moves entries from `active` to `finished`.
    std::vector<uint64_t> ids;
    for (auto& [id, t] : State().active) ids.push_back(id);
    for (auto& t : State().finished) ids.push_back(t->id);
    for (uint64_t id : ids) Abort(id);
}

size_t HttpClient::PeakBufferedBodyBytes() { return State().peakBufferedBodyBytes; }

void HttpClient::ResetPeakBufferedBodyBytes() {
    ClientState& s = State();
    // Bodies still held count towards the new peak, so it restarts from the current amount, not
    // from 0.
    s.peakBufferedBodyBytes = s.bufferedBodyBytes;
}

std::string HttpClient::DefaultUserAgent() { return "ZestoRun/" + Application::Version(); }

std::string HttpClient::EscapeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Works byte by byte, so a UTF-8 character becomes several escapes: a space gives %20, and "é"
    // gives %C3%A9.
    for (unsigned char c : value) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xf]);
        }
    }
    return out;
}

}  // namespace engine
