#pragma once

#include "engine/core/Event.h"
#include "sdk/common/MainThreadAnswers.h"
#include "sdk/hostedsuite/HostedSuiteSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace sdk {

// Stand-in for the hosted app-services suite beyond its dependency check and remote
// configuration: the default app, its log level, cloud messaging's device-token event,
// installation tokens and crash reporting. Answers come on the main thread in a later frame;
// it records what it was asked. Tokens are handed to the caller only, never logged.
class HostedSuite {
public:
    enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

    explicit HostedSuite(HostedSuiteSettings settings = {});

    // Throws std::runtime_error when the settings make it fail.
    void GetDefaultApp();
    void SetLogLevel(LogLevel level) { logLevel_ = level; }
    void SetCrashCollectionEnabled(bool enabled) { crashCollection_ = enabled; }
    void RecordNonFatal(const std::string& message) { nonFatals_.push_back(message); }

    // The device-token event: the token comes once, some time after the first listener joined.
    [[nodiscard]] engine::Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler);
    // The installation token, fetched anew when `forceRefresh` is set: (success, token).
    void GetInstallationToken(bool forceRefresh, std::function<void(bool, const std::string&)> done);

    LogLevel CurrentLogLevel() const { return logLevel_; }
    bool CrashCollectionEnabled() const { return crashCollection_; }
    const std::vector<std::string>& NonFatals() const { return nonFatals_; }
    int InstallationTokenRequests() const { return installationRequests_; }
    bool LastRequestForcedRefresh() const { return lastForced_; }
    HostedSuiteSettings& Settings() { return settings_; }
    // Hands `token` out now (tests).
    void DeliverDeviceToken(const std::string& token) { tokenReceived_.Raise(token); }

private:
    HostedSuiteSettings settings_;
    LogLevel logLevel_ = LogLevel::Info;
    bool crashCollection_ = false;
    bool tokenScheduled_ = false;
    bool lastForced_ = false;
    int installationRequests_ = 0;
    std::vector<std::string> nonFatals_;
    engine::Event<const std::string&> tokenReceived_;
    MainThreadAnswers answers_;
};

}  // namespace sdk
