/*
 * Tests a URL with one GET and reduces the response to a bool. The polling form wraps the callback
 * form: it returns a shared ConnectionCheck that the callback fills in later. Checks that pass no
 * positive time-out use one default shared by all callers.
 */
#include "framework/utils/NetworkExtension.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/HttpClient.h"

#include <exception>

namespace Orvik::Core::Utils {
namespace {
double defaultTimeout = NetworkExtension::kDefaultTimeoutSeconds;
}

void NetworkExtension::SetDefaultTimeoutSeconds(double seconds) {
    // Negated so that NaN is refused too, as comparisons with it are false.
    if (!(seconds > 0.0)) {
        engine::Log::Error("NetworkExtension: a time-out of {} s is refused; it stays {} s", seconds, defaultTimeout);
        return;
    }
    defaultTimeout = seconds;
}

double NetworkExtension::DefaultTimeoutSeconds() { return defaultTimeout; }

std::shared_ptr<ConnectionCheck> NetworkExtension::CheckInternetConnectionAsync(const std::string& url,
                                                                               double timeoutSeconds) {
    auto check = std::make_shared<ConnectionCheck>();
    // The lambda shares ownership, so the answer has somewhere to go even if the caller drops its
    // pointer.
    CheckInternetConnection([check](bool result) { check->SetResult(result); }, url, timeoutSeconds);
    return check;
}

void NetworkExtension::CheckInternetConnection(std::function<void(bool)> callback, const std::string& url,
                                               double timeoutSeconds) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds > 0.0 ? timeoutSeconds : defaultTimeout;
    // Only the answer counts, not its page: a longer page still proves the connection.
    request.maxBodyBytes = kCheckBodyBytes;
    try {
        engine::HttpClient::Send(std::move(request), [callback](const engine::HttpResponse& response) {
            // An oversized body with status 200 counts as answered; with status 404 it does not.
            const bool answered = response.result == engine::HttpResult::Success ||
                                  (response.bodyTooLarge && response.statusCode > 0 && response.statusCode < 400);
            if (callback) callback(answered);
        });
    } catch (const std::exception& e) {
        engine::Log::Error("NetworkExtension: the connection check of '{}' could not start: {}", url, e.what());
        // Posted, not called directly, so the callback stays outside this call even when Send
        // throws.
        engine::MainThread::Post([callback] {
            if (callback) callback(false);
        });
    }
}

}  // namespace Orvik::Core::Utils
