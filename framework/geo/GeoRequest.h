#pragma once

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/platform/BodyExcerpt.h"
#include "engine/platform/HttpClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Orvik::Modules::Core::IpApi {

// One lookup: up to m_requestTryCount GETs of m_url, one after another, each limited to
// m_requestTimeout seconds and to a reply of maxReplyBytes. A reply that is too long, or not a
// record of T (not JSON, JSON null), counts as a failed try; a failed reply is logged as an
// error naming the service, with its length and a short escaped start, never in full. T provides `static std::optional<T> FromJson(const nlohmann::json&)` and a
// bool member IsInited. Held by shared_ptr: a try in flight keeps the request alive.
template <class T>
class GeoRequest : public std::enable_shared_from_this<GeoRequest<T>> {
public:
    static constexpr double kFallbackTimeoutSeconds = 3.0;
    using Callback = std::function<void(const std::optional<T>&)>;

    static constexpr size_t kFallbackMaxReplyBytes = 16 * 1024;

    GeoRequest(double requestTimeout, int requestTryCount, std::string url,
               size_t maxReplyBytes = kFallbackMaxReplyBytes, std::string service = "the country lookup")
        : m_requestTimeout(requestTimeout),
          m_requestTryCount(requestTryCount),
          m_url(std::move(url)),
          maxReplyBytes_(maxReplyBytes > 0 ? maxReplyBytes : kFallbackMaxReplyBytes),
          service_(std::move(service)) {
        if (!(m_requestTimeout > 0.0)) {
            engine::Log::Warning("GeoRequest: time-out {} s is not positive; {} s is used", m_requestTimeout,
                                 kFallbackTimeoutSeconds);
            m_requestTimeout = kFallbackTimeoutSeconds;
        }
        if (m_requestTryCount < 1) m_requestTryCount = 1;
    }

    // Starts the first try; `onCompleted` runs once on the main thread, in a later frame, with
    // the parsed reply or none when every try failed.
    void Request(Callback onCompleted) {
        onCompleted_ = std::move(onCompleted);
        StartTry();
    }

    bool IsCompleted() const { return m_requestCompleted; }
    const std::optional<T>& Data() const { return m_data; }
    int RequestIndex() const { return m_requestIndex; }

private:
    void StartTry() {
        ++m_requestIndex;
        engine::HttpRequest request;
        request.method = engine::HttpMethod::Get;
        request.url = m_url;
        request.timeoutSeconds = m_requestTimeout;
        request.maxBodyBytes = maxReplyBytes_;
        auto self = this->shared_from_this();
        engine::HttpClient::Send(std::move(request),
                                 [self](const engine::HttpResponse& response) { self->OnResponse(response); });
    }

    void OnResponse(const engine::HttpResponse& response) {
        if (response.IsSuccess()) {
            const auto json = engine::JsonText::Parse(response.body, fmt::format("geo reply from {}", m_url));
            std::optional<T> parsed = json ? T::FromJson(*json) : std::nullopt;
            if (parsed) {
                parsed->IsInited = true;
                m_data = std::move(parsed);
                engine::Log::Info("Received: {}", engine::BodyExcerpt(response.body));
                Finish();
                return;
            }
            engine::Log::Error("GeoRequest: try {} of {}: the reply is not a record ({})", m_requestIndex, service_,
                               engine::BodyExcerpt(response.body));
        } else if (response.bodyTooLarge) {
            engine::Log::Error("GeoRequest: try {} of {}: the reply is longer than {} bytes; refused", m_requestIndex,
                               service_, maxReplyBytes_);
        } else if (response.statusCode >= 400) {
            engine::Log::Error("GeoRequest: try {} of {}: status {} ({})", m_requestIndex, service_, response.statusCode,
                               engine::BodyExcerpt(response.body));
        } else if (response.result == engine::HttpResult::Timeout || response.result == engine::HttpResult::ProtocolError) {
            engine::Log::Error("GeoRequest: try {} of {}: the reply is refused: {}", m_requestIndex, service_,
                               engine::Log::Clip(response.error, 120));
        } else {
            // No answer (off line, time-out) is common on a phone: a warning, not an error.
            engine::Log::Warning("GeoRequest: try {} of {} failed: {}", m_requestIndex, service_,
                                 engine::Log::Clip(response.error.empty() ? response.statusLine : response.error, 120));
        }
        if (m_requestIndex < m_requestTryCount) {
            StartTry();
            return;
        }
        Finish();
    }

    void Finish() {
        m_requestCompleted = true;
        auto callback = std::exchange(onCompleted_, nullptr);
        if (callback) callback(m_data);
    }

    double m_requestTimeout;
    int m_requestTryCount;
    std::string m_url;
    size_t maxReplyBytes_;
    std::string service_;
    std::optional<T> m_data;
    int m_requestIndex = 0;
    bool m_requestCompleted = false;
    Callback onCompleted_;
};

}  // namespace Orvik::Modules::Core::IpApi
