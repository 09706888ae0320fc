#pragma once

#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpRequestHandle.h"
#include "engine/platform/HttpResponse.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// HTTP over libcurl, driven from the main thread: a system on FramePhase::FrameStart polls
// the transfers each frame (tests may call Poll directly). No thread of ours is started.
// Callbacks run only from Poll, never inside Send, and exactly once per request (requests still
// pending when the engine shuts down are dropped, their callbacks never run). While
// Application::InternetReachability() is NotReachable, requests fail at the next poll with
// ConnectionError and no network I/O.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpRequestHandle Send(HttpRequest request, Callback callback);
    // Advances every transfer and runs the callbacks of those that ended.
    static void Poll();

    static void Abort(uint64_t id);
    static bool IsPending(uint64_t id);
    // Requests whose callbacks have not run yet.
    static size_t PendingCount();
    // Aborts every request; their callbacks run with Aborted at the next poll.
    static void AbortAll();

    // The most reply-body bytes held in memory at once, over all requests, since the engine
    // started or the last reset: what a hostile server can make the game buffer.
    static size_t PeakBufferedBodyBytes();
    static void ResetPeakBufferedBodyBytes();

    static std::string DefaultUserAgent();
    // Percent-encodes everything but letters, digits and "-._~".
    static std::string EscapeQueryValue(std::string_view value);
};

}  // namespace engine
