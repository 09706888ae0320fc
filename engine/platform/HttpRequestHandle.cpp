/*
 * Forwards to HttpClient by id; a handle with id 0 is never pending.
 */
#include "engine/platform/HttpRequestHandle.h"

#include "engine/platform/HttpClient.h"

namespace engine {

void HttpRequestHandle::Abort() const {
    if (id_ != 0) HttpClient::Abort(id_);
}

bool HttpRequestHandle::IsPending() const { return id_ != 0 && HttpClient::IsPending(id_); }

}  // namespace engine
