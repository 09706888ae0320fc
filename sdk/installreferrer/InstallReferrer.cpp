/*
 * Reads the referrer settings and answers attribution requests through the answers_ queue, with
 * the outcome chosen by platform and settings.
 */
#include "sdk/installreferrer/InstallReferrer.h"

#include "engine/platform/Application.h"
#include "sdk/common/SettingsFile.h"

#include <algorithm>

namespace sdk {

InstallReferrerSettings InstallReferrerSettings::FromJson(const nlohmann::json& fields, const std::string& source) {
    InstallReferrerSettings s;
    ReadSetting(fields, "answer", s.answer, source);
    ReadSetting(fields, "answerDelaySeconds", s.answerDelaySeconds, source);
    ReadSetting(fields, "neverAnswers", s.neverAnswers, source);
    s.answerDelaySeconds = std::max(0.0, s.answerDelaySeconds);
    return s;
}

InstallReferrerSettings InstallReferrerSettings::LoadDefault() {
    const std::string path = SettingsPath("Sdk/InstallReferrerSettings.asset");
    return FromJson(ReadSettingsFields(path), path);
}

void InstallReferrer::GetAttributionDetails(std::function<void(const std::string&)> reply) {
    // Counted before the checks below, so requests that fail off Android or stay unanswered count
    // as well.
    ++requests_;
    if (engine::Application::Platform() != engine::RuntimePlatform::Android) {
        answers_.After(0.0, [reply] {
            if (reply) reply("Exception: the install referrer is not available on this platform");
        });
        return;
    }
    if (settings_.neverAnswers) return;
    // The text is copied at the request, so changing the settings during the delay does not alter
    // a reply already queued.
    const std::string answer = settings_.answer;
    answers_.After(settings_.answerDelaySeconds, [reply, answer] {
        if (reply) reply(answer);
    });
}

}  // namespace sdk
