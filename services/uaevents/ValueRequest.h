#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization {

// One GET of the monetization-value service, limited in time and in reply length. A reply that
// is too long, not JSON, whose "Status" is not true, or whose "Data" holds no text "info" that
// decrypts, answers false (logged with its length and a short escaped start only).
class ValueRequest : public std::enable_shared_from_this<ValueRequest> {
public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    static constexpr size_t kDefaultMaxReplyBytes = 4 * 1024;

    ValueRequest(std::string url, std::string password, double timeoutSeconds = kDefaultTimeoutSeconds,
                 size_t maxReplyBytes = kDefaultMaxReplyBytes)
        : m_url(std::move(url)),
          password_(std::move(password)),
          timeoutSeconds_(timeoutSeconds > 0.0 ? timeoutSeconds : kDefaultTimeoutSeconds),
          maxReplyBytes_(maxReplyBytes > 0 ? maxReplyBytes : kDefaultMaxReplyBytes) {}

    // Answers on the main thread in a later frame.
    void SendRequest(std::function<void(bool)> answer);

    const std::optional<std::string>& Result() const { return m_result; }

    // Reads a reply body: the decrypted "info", or none (with the reason).
    static std::optional<std::string> ReadReply(const std::string& body, const std::string& password, std::string& error);

private:
    std::string m_url;
    std::string password_;
    double timeoutSeconds_;
    size_t maxReplyBytes_;
    std::optional<std::string> m_result;
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization
