#include "sdk/attribution/Attribution.h"

#include "engine/core/Log.h"
#include "sdk/common/SettingsFile.h"

namespace sdk {

AttributionSettings AttributionSettings::FromJson(const nlohmann::json& fields, const std::string& source) {
    AttributionSettings s;
    ReadSetting(fields, "conversionData", s.conversionData, source);
    ReadSetting(fields, "conversionDelaySeconds", s.conversionDelaySeconds, source);
    ReadSetting(fields, "conversionFails", s.conversionFails, source);
    ReadSetting(fields, "conversionError", s.conversionError, source);
    if (!s.conversionData.is_object()) {
        engine::Log::Error("{}: conversionData must be an object; using none", source);
        s.conversionData = nlohmann::json::object();
    }
    if (s.conversionDelaySeconds < 0.0) s.conversionDelaySeconds = 0.0;
    return s;
}

AttributionSettings AttributionSettings::LoadDefault() {
    const std::string path = SettingsPath("Sdk/AttributionSettings.asset");
    return FromJson(ReadSettingsFields(path), path);
}

Attribution::Attribution(AttributionSettings settings) : settings_(std::move(settings)) {}

void Attribution::InitSdk(const std::string& devKey, const std::string& appId, ConversionListener listener) {
    devKey_ = devKey;
    appId_ = appId;
    listener_ = std::move(listener);
    initialized_ = true;
}

void Attribution::StartSdk() {
    if (!initialized_) {
        engine::Log::Error("Attribution: started before it was initialised; ignored");
        return;
    }
    started_ = true;
    answers_.After(settings_.conversionDelaySeconds, [this] {
        if (settings_.conversionFails) {
            if (listener_.onConversionDataFail) listener_.onConversionDataFail(settings_.conversionError);
        } else if (listener_.onConversionDataSuccess) {
            listener_.onConversionDataSuccess(settings_.conversionData.dump());
        }
    });
}

void Attribution::SendEvent(const std::string& name, TextMap values) { events_.push_back({name, std::move(values)}); }

nlohmann::json Attribution::CallbackStringToDictionary(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return nlohmann::json::object();
    return json;
}

void Attribution::AFLog(const std::string& tag, const std::string& text) { sdkLog_.emplace_back(tag, text); }

void Attribution::StartAdRevenue(const std::vector<int>& kinds) {
    ++adRevenueStarts_;
    adRevenueKinds_ = kinds;
}

void Attribution::LogAdRevenue(const std::string& networkName, const std::string& mediationNetwork, double revenue,
                               const std::string& currency, const TextMap& values) {
    revenues_.push_back({networkName, mediationNetwork, revenue, currency, values});
}

void Attribution::ClearRecords() {
    events_.clear();
    revenues_.clear();
    sdkLog_.clear();
}

}  // namespace sdk
