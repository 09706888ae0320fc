#pragma once

#include <cstdint>

namespace engine {

// Names one request sent through HttpClient. Dropping the handle does not stop the request.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(uint64_t id) : id_(id) {}

    // Stops the request; its callback then runs once, with HttpResult::Aborted, at the next
    // poll. Does nothing once the callback has run.
    void Abort() const;
    // True until the callback has run.
    bool IsPending() const;
    uint64_t Id() const { return id_; }
    bool IsValid() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

}  // namespace engine
