#pragma once

#include "sdk/common/MainThreadAnswers.h"

#include <functional>

namespace sdk {

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The scripted answer of the tracking prompt and how long the player takes.
struct TrackingAuthorizationSettings {
    TrackingAuthorizationStatus answer = TrackingAuthorizationStatus::Denied;
    double answerDelaySeconds = 0.5;
};

// Stand-in for the phone's tracking-authorisation prompt. The player's answer is scripted and
// given on the main thread after a delay; it records how often it was asked.
class TrackingAuthorization {
public:
    using Status = TrackingAuthorizationStatus;
    using Settings = TrackingAuthorizationSettings;

    explicit TrackingAuthorization(Settings settings = {}) : settings_(settings) {}

    void RequestAuthorization(std::function<void(Status)> onCompleted);

    int RequestCount() const { return requests_; }
    Settings& Scripted() { return settings_; }

private:
    Settings settings_;
    int requests_ = 0;
    MainThreadAnswers answers_;
};

}  // namespace sdk
