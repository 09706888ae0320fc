#pragma once

#include "engine/platform/HttpHeaders.h"

#include <string>

namespace engine {

enum class HttpResult {
    Success,
    ConnectionError,  // no answer: refused, unreachable, name not found, network switched off
    ProtocolError,    // an answer with status >= 400, cut short, too long, or one that could not be understood
    Timeout,
    Aborted,
    FileError,        // the download file could not be written
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int statusCode = 0;           // 0 when no answer came
    std::string statusLine;       // "HTTP/1.1 404 Not Found"
    std::string statusDescription;  // "Not Found"
    HttpHeaders headers;          // of the final answer, after redirects
    std::string body;             // decoded (gzip, deflate)
    size_t bodyBytesRead = 0;     // decoded body bytes taken before the transfer ended
    bool bodyTooLarge = false;    // ended because the body passed the request's maxBodyBytes
    std::string error;            // what went wrong, empty on success
    std::string url;              // the final URL, after redirects

    bool IsSuccess() const { return result == HttpResult::Success; }
};

}  // namespace engine
