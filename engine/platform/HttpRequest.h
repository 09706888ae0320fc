#pragma once

#include "engine/platform/HttpHeaders.h"

#include <cstddef>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;  // sent with Post
    // Whole-request limit in seconds; 0 waits for ever.
    double timeoutSeconds = 30.0;
    // Empty sends HttpClient::DefaultUserAgent().
    std::string userAgent;
    bool followRedirects = true;
    // When set, a successful body is written to this file (through "<file>.part", so a failed
    // download leaves an earlier file as it was) and HttpResponse::body stays empty.
    std::string downloadPath;
    // A body longer than this many bytes (after decoding, so a small compressed body that
    // unpacks to a large one is stopped at the limit) ends the transfer with ProtocolError.
    // 0 takes any length, and only from loopback: a request to any other host without a limit
    // is refused before it is sent.
    size_t maxBodyBytes = 0;
};

}  // namespace engine
