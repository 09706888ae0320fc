/*
 * Turns the fields of a settings file into mediation settings, starting from the struct's
 * defaults. Plain values go straight through ReadSetting, while enum values are read as text and
 * matched by name. Delays are clamped at the end.
 */
#include "sdk/mediation/MediationSettings.h"

#include "engine/core/Log.h"
#include "sdk/common/SettingsFile.h"

#include <nlohmann/json.hpp>

namespace sdk {

MediationSettings MediationSettings::FromJson(const nlohmann::json& fields, const std::string& source) {
    MediationSettings s;
    ReadSetting(fields, "initDelaySeconds", s.initDelaySeconds, source);
    ReadSetting(fields, "loadDelaySeconds", s.loadDelaySeconds, source);
    ReadSetting(fields, "showSeconds", s.showSeconds, source);
    ReadSetting(fields, "rewardedLoadFails", s.rewardedLoadFails, source);
    ReadSetting(fields, "interstitialLoadFails", s.interstitialLoadFails, source);
    ReadSetting(fields, "bannerLoadFails", s.bannerLoadFails, source);
    ReadSetting(fields, "interstitialDisplayFails", s.interstitialDisplayFails, source);
    ReadSetting(fields, "revenue", s.revenue, source);
    ReadSetting(fields, "networkName", s.networkName, source);
    ReadSetting(fields, "networkPlacement", s.networkPlacement, source);
    ReadSetting(fields, "creativeIdentifier", s.creativeIdentifier, source);
    ReadSetting(fields, "revenuePrecision", s.revenuePrecision, source);
    ReadSetting(fields, "revenueWithoutAdInfo", s.revenueWithoutAdInfo, source);
    std::string text;
    ReadSetting(fields, "loadError", text, source);
    // Empty text keeps the default, NoFill. Names must match exactly: "NoFill" is found, while
    // "nofill" becomes Unspecified without a log line.
    if (!text.empty()) s.loadError = ParseMediationErrorCode(text);
    // The variable is shared by three reads and emptied between them, so that one field's text
    // cannot be taken for the next field's.
    text.clear();
    ReadSetting(fields, "displayError", text, source);
    if (!text.empty()) s.displayError = ParseMediationErrorCode(text);
    text.clear();
    ReadSetting(fields, "rewardedOutcome", text, source);
    // An unknown outcome is logged and leaves the default in place, unlike an unknown error code,
    // which replaces its default with Unspecified.
    if (text == "Rewarded") {
        s.rewardedOutcome = RewardedOutcome::Rewarded;
    } else if (text == "ClosedEarly") {
        s.rewardedOutcome = RewardedOutcome::ClosedEarly;
    } else if (text == "DisplayFails") {
        s.rewardedOutcome = RewardedOutcome::DisplayFails;
    } else if (!text.empty()) {
        engine::Log::Error("{}: unknown rewardedOutcome \"{}\"; keeping Rewarded", source, text);
    }
    // The loop goes over pointers so that it changes the fields themselves: -1.0 becomes 0.0 and
    // 0.5 is kept.
    for (double* seconds : {&s.initDelaySeconds, &s.loadDelaySeconds, &s.showSeconds})
        if (*seconds < 0.0) *seconds = 0.0;
    return s;
}

MediationSettings MediationSettings::LoadDefault() {
    const std::string path = SettingsPath("Sdk/MediationSettings.asset");
    return FromJson(ReadSettingsFields(path), path);
}

}  // namespace sdk
