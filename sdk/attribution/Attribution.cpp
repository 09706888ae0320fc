/*
 * Acts out an attribution service from settings: requests go into lists that can be read back, and
 * answers return through delayed callbacks. InitSdk stores the listener and must come before
 * StartSdk, which schedules a conversion answer. A cross-promotion click builds and records its
 * link at once and hands it over later. Both kinds of answer wait in answers_.
 */
#include "sdk/attribution/Attribution.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "sdk/attribution/IStoreLinkReceiver.h"
#include "sdk/common/SettingsFile.h"

namespace sdk {

// Starts from the struct's defaults; a member that is absent or of the wrong kind leaves its
// default in place.
AttributionSettings AttributionSettings::FromJson(const nlohmann::json& fields, const std::string& source) {
    AttributionSettings s;
    ReadSetting(fields, "conversionData", s.conversionData, source);
    ReadSetting(fields, "conversionDelaySeconds", s.conversionDelaySeconds, source);
    ReadSetting(fields, "conversionFails", s.conversionFails, source);
    ReadSetting(fields, "conversionError", s.conversionError, source);
    ReadSetting(fields, "crossPromoLinkBase", s.crossPromoLinkBase, source);
    ReadSetting(fields, "storeLinkDelaySeconds", s.storeLinkDelaySeconds, source);
    ReadSetting(fields, "stopped", s.stopped, source);
    ReadSetting(fields, "deviceId", s.deviceId, source);
    // ReadSetting takes any JSON but null for this field, so an array or a string gets this far
    // and needs its own check.
    if (!s.conversionData.is_object()) {
        engine::Log::Error("{}: conversionData must be an object; using none", source);
        s.conversionData = nlohmann::json::object();
    }
    if (s.conversionDelaySeconds < 0.0) s.conversionDelaySeconds = 0.0;
    if (s.storeLinkDelaySeconds < 0.0) s.storeLinkDelaySeconds = 0.0;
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
    // Each call schedules its own answer. The lambda reads settings_ and listener_ when it runs,
    // so changes made during the delay still decide the outcome. Its pointer to this stays valid
    // because answers_ is a member and goes away with the object.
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
    std::string error;
    auto json = engine::JsonText::TryParse(text, "attribution callback", error);
    // The error text is dropped: malformed text, an array and a bare number all come back as an
    // empty object.
    if (!json || !json->is_object()) return nlohmann::json::object();
    return std::move(*json);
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

void Attribution::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                               const TextMap& values) {
    // The empty last field is the link, which an impression doesn't have.
    crossPromoImpressions_.push_back({appId, campaign, values, {}});
}

void Attribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const TextMap& values,
                                        engine::Ref<engine::Component> receiver) {
    // Built now, so a later change to crossPromoLinkBase doesn't touch this click, and the record
    // and the receiver get the same text.
    const std::string link = CrossPromoLink(appId, campaign, values);
    crossPromoClicks_.push_back({appId, campaign, values, link});
    answers_.After(settings_.storeLinkDelaySeconds, [receiver, link] {
        // The cast gives null for a destroyed component and also for one that doesn't implement
        // IStoreLinkReceiver, so both end in the warning.
        auto* target = dynamic_cast<IStoreLinkReceiver*>(receiver.Get());
        if (!target) {
            engine::Log::Warning("Attribution: the receiver of a store link is gone; link dropped");
            return;
        }
        target->onOpenStoreLinkGenerated(link);
    });
}

std::string Attribution::CrossPromoLink(const std::string& appId, const std::string& campaign, const TextMap& values) const {
    if (settings_.crossPromoLinkBase.empty()) return {};
    using engine::HttpClient;
    // A base that already has a query is extended: "go?x=1" continues with "&pid=", while plain
    // "go" continues with "?pid=".
    std::string link = settings_.crossPromoLinkBase + (settings_.crossPromoLinkBase.find('?') == std::string::npos ? "?" : "&");
    link += "pid=af_cross_promotion&c=" + HttpClient::EscapeQueryValue(campaign) +
            "&af_siteid=" + HttpClient::EscapeQueryValue(engine::Application::Identifier()) +
            "&app_id=" + HttpClient::EscapeQueryValue(appId);
    // Keys are escaped as well as values, so an "&" or "=" inside either can't split the query.
    for (const auto& [key, value] : values) link += "&" + HttpClient::EscapeQueryValue(key) + "=" + HttpClient::EscapeQueryValue(value);
    return link;
}

// Empties the request lists only. The state flags, the ad-revenue kinds and start count, and
// answers still pending all stay.
void Attribution::ClearRecords() {
    crossPromoImpressions_.clear();
    crossPromoClicks_.clear();
    events_.clear();
    revenues_.clear();
    sdkLog_.clear();
}

}  // namespace sdk
