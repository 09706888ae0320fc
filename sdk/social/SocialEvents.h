#pragma once

#include "sdk/common/MainThreadAnswers.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace sdk {

// How the social network's app-events stand-in answers its initialisation. Read from
// content/Resources/Sdk/SocialEventsSettings.asset.
struct SocialEventsSettings {
    bool initSucceeds = true;
    double initDelaySeconds = 0.2;

    static SocialEventsSettings FromJson(const nlohmann::json& fields, const std::string& source);
    static SocialEventsSettings LoadDefault();
};

// Stand-in for the social network's app-events SDK. The initialisation answers on the main
// thread after the scripted delay; it records what it was asked.
class SocialEvents {
public:
    using Parameters = nlohmann::ordered_map<std::string, nlohmann::json>;
    struct AppEvent {
        std::string name;
        float valueToSum = 0.f;
        Parameters parameters;
    };

    explicit SocialEvents(SocialEventsSettings settings = {});

    bool IsInitialized() const { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp);
    void ActivateApp() { ++activations_; }
    void SetAutoLogAppEventsEnabled(bool enabled) { autoLogAppEvents_ = enabled; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) { advertiserIdCollection_ = enabled; }
    void LogAppEvent(const std::string& name, float valueToSum, Parameters parameters);

    // What it was asked.
    int InitCalls() const { return initCalls_; }
    int Activations() const { return activations_; }
    bool AutoLogAppEvents() const { return autoLogAppEvents_; }
    bool AdvertiserIdCollection() const { return advertiserIdCollection_; }
    const std::vector<AppEvent>& Events() const { return events_; }
    void ClearRecords() { events_.clear(); }
    SocialEventsSettings& Settings() { return settings_; }

private:
    SocialEventsSettings settings_;
    bool initialized_ = false;
    int initCalls_ = 0;
    int activations_ = 0;
    bool autoLogAppEvents_ = false;
    bool advertiserIdCollection_ = false;
    std::vector<AppEvent> events_;
    MainThreadAnswers answers_;
};

}  // namespace sdk
