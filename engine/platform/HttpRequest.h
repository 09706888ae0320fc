#pragma once

#include "engine/platform/HttpHeaders.h"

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
};

}  // namespace engine
