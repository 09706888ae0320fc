#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization {

// One GET of the monetization-value service. A reply that is not JSON, whose "Status" is not
// true, or whose "Data" holds no text "info" that decrypts, answers false (logged).
class ValueRequest : public std::enable_shared_from_this<ValueRequest> {
public:
    ValueRequest(std::string url, std::string password) : m_url(std::move(url)), password_(std::move(password)) {}

    // Answers on the main thread in a later frame.
    void SendRequest(std::function<void(bool)> answer);

    const std::optional<std::string>& Result() const { return m_result; }

    // Reads a reply body: the decrypted "info", or none (with the reason).
    static std::optional<std::string> ReadReply(const std::string& body, const std::string& password, std::string& error);

private:
    std::string m_url;
    std::string password_;
    std::optional<std::string> m_result;
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization
