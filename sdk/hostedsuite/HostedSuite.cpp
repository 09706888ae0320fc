/*
 * Answers device-token and installation-token requests from the settings, through delayed
 * callbacks queued on answers_.
 */
#include "sdk/hostedsuite/HostedSuite.h"

#include <stdexcept>

namespace sdk {

HostedSuite::HostedSuite(HostedSuiteSettings settings) : settings_(std::move(settings)) {}

void HostedSuite::GetDefaultApp() {
    if (settings_.defaultAppFails) throw std::runtime_error("the default app is not available");
}

engine::Subscription HostedSuite::SubscribeTokenReceived(std::function<void(const std::string&)> handler) {
    auto subscription = tokenReceived_.Subscribe(std::move(handler));
    // The flag lets just the first subscription queue the token, so a second listener causes no
    // second delivery. While deviceTokenNever is set the flag stays false.
    if (!tokenScheduled_ && !settings_.deviceTokenNever) {
        tokenScheduled_ = true;
        answers_.After(settings_.deviceTokenDelaySeconds, [this] { tokenReceived_.Raise(settings_.deviceToken); });
    }
    return subscription;
}

void HostedSuite::GetInstallationToken(bool forceRefresh, std::function<void(bool, const std::string&)> done) {
    ++installationRequests_;
    lastForced_ = forceRefresh;
    // The outcome and token are read when the delay ends, so a settings change made meanwhile
    // decides the answer.
    answers_.After(settings_.installationTokenDelaySeconds, [this, done = std::move(done)] {
        if (!done) return;
        if (settings_.installationTokenFails) done(false, "");
        else done(true, settings_.installationToken);
    });
}

}  // namespace sdk
