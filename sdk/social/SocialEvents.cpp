/*
 * Answers initialisation after a scripted delay and keeps logged events in memory in call order.
 * Events are recorded whether or not initialisation has finished.
 */
#include "sdk/social/SocialEvents.h"

#include "sdk/common/SettingsFile.h"

namespace sdk {

SocialEventsSettings SocialEventsSettings::FromJson(const nlohmann::json& fields, const std::string& source) {
    SocialEventsSettings s;
    ReadSetting(fields, "initSucceeds", s.initSucceeds, source);
    ReadSetting(fields, "initDelaySeconds", s.initDelaySeconds, source);
    // A negative delay becomes zero without a log line.
    if (s.initDelaySeconds < 0.0) s.initDelaySeconds = 0.0;
    return s;
}

SocialEventsSettings SocialEventsSettings::LoadDefault() {
    const std::string path = SettingsPath("Sdk/SocialEventsSettings.asset");
    return FromJson(ReadSettingsFields(path), path);
}

SocialEvents::SocialEvents(SocialEventsSettings settings) : settings_(std::move(settings)) {}

void SocialEvents::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp) {
    ++initCalls_;
    (void)onHideApp;  // the stand-in never hides the app
    answers_.After(settings_.initDelaySeconds, [this, done = std::move(onInitComplete)] {
        // Success is read when the answer runs, the delay when Init is called. The callback runs
        // on failure too, so callers must check IsInitialized().
        if (settings_.initSucceeds) initialized_ = true;
        if (done) done();
    });
}

void SocialEvents::LogAppEvent(const std::string& name, float valueToSum, Parameters parameters) {
    events_.push_back({name, valueToSum, std::move(parameters)});
}

}  // namespace sdk
