#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/common/MainThreadAnswers.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdk {

// How the attribution stand-in answers: the conversion data it reports after start, or the
// failure. Read from content/Resources/Sdk/AttributionSettings.asset.
struct AttributionSettings {
    // The conversion data as the service would give it (a JSON object).
    nlohmann::json conversionData = nlohmann::json::object();
    double conversionDelaySeconds = 0.5;
    bool conversionFails = false;
    std::string conversionError = "no attribution data";
    // Where the tracking links of cross-promotion clicks point; empty builds no link.
    std::string crossPromoLinkBase;
    double storeLinkDelaySeconds = 0.1;
    bool stopped = false;
    // The device id the service gives this installation.
    std::string deviceId = "stand-in-attribution-id";

    static AttributionSettings FromJson(const nlohmann::json& fields, const std::string& source);
    static AttributionSettings LoadDefault();
};

// Stand-in for the install-attribution SDK and its ad-revenue module. Answers (conversion
// data) come on the main thread after start; it records what it was asked.
class Attribution {
public:
    // Texts by name, in the order given.
    using TextMap = nlohmann::ordered_map<std::string, std::string>;
    struct ConversionListener {
        std::function<void(const std::string&)> onConversionDataSuccess;
        std::function<void(const std::string&)> onConversionDataFail;
    };
    struct SentEvent {
        std::string name;
        TextMap values;
    };
    struct CrossPromoCall {
        std::string appId;
        std::string campaign;
        TextMap values;
        std::string link;  // clicks: the tracking link handed to the receiver
    };
    struct Revenue {
        std::string networkName;
        std::string mediationNetwork;
        double revenue = 0.0;
        std::string currency;
        TextMap values;
    };

    explicit Attribution(AttributionSettings settings = {});

    void SetIsDebug(bool debug) { debug_ = debug; }
    // The developer key is kept for the transport and never written to the log.
    void InitSdk(const std::string& devKey, const std::string& appId, ConversionListener listener);
    void StartSdk();
    void SendEvent(const std::string& name, TextMap values);
    void AnonymizeUser(bool anonymize) { anonymized_ = anonymize; }
    // A callback text (a JSON object) as a map of values; anything else gives an empty map.
    static nlohmann::json CallbackStringToDictionary(const std::string& text);
    void AFLog(const std::string& tag, const std::string& text);
    const std::string& GetAppsFlyerId() const { return settings_.deviceId; }

    // Ad-revenue module.
    void StartAdRevenue(const std::vector<int>& kinds);
    void SetAdRevenueDebug(bool debug) { adRevenueDebug_ = debug; }
    void LogAdRevenue(const std::string& networkName, const std::string& mediationNetwork, double revenue,
                      const std::string& currency, const TextMap& values);

    // Cross-promotion.
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign, const TextMap& values);
    // Builds the click's tracking link and hands it, on the main thread at a later frame, to the
    // receiver (a component implementing IStoreLinkReceiver) when that is still alive.
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const TextMap& values,
                               engine::Ref<engine::Component> receiver);
    bool IsStopped() const { return settings_.stopped; }
    void Stop(bool stopped) { settings_.stopped = stopped; }
    // The link for a click: the base, then pid, c, af_siteid and each value, percent-encoded.
    std::string CrossPromoLink(const std::string& appId, const std::string& campaign, const TextMap& values) const;

    // What it was asked.
    const std::vector<CrossPromoCall>& CrossPromoImpressions() const { return crossPromoImpressions_; }
    const std::vector<CrossPromoCall>& CrossPromoClicks() const { return crossPromoClicks_; }
    bool IsDebug() const { return debug_; }
    bool IsInitialized() const { return initialized_; }
    bool IsStarted() const { return started_; }
    bool IsAnonymized() const { return anonymized_; }
    const std::string& AppId() const { return appId_; }
    bool HasDevKey() const { return !devKey_.empty(); }
    const std::vector<SentEvent>& Events() const { return events_; }
    const std::vector<Revenue>& Revenues() const { return revenues_; }
    const std::vector<int>& AdRevenueKinds() const { return adRevenueKinds_; }
    bool AdRevenueDebug() const { return adRevenueDebug_; }
    int AdRevenueStarts() const { return adRevenueStarts_; }
    const std::vector<std::pair<std::string, std::string>>& SdkLog() const { return sdkLog_; }
    void ClearRecords();
    AttributionSettings& Settings() { return settings_; }

private:
    AttributionSettings settings_;
    bool debug_ = false;
    bool initialized_ = false;
    bool started_ = false;
    bool anonymized_ = false;
    bool adRevenueDebug_ = false;
    int adRevenueStarts_ = 0;
    std::string devKey_;
    std::string appId_;
    ConversionListener listener_;
    std::vector<SentEvent> events_;
    std::vector<Revenue> revenues_;
    std::vector<int> adRevenueKinds_;
    std::vector<std::pair<std::string, std::string>> sdkLog_;
    std::vector<CrossPromoCall> crossPromoImpressions_;
    std::vector<CrossPromoCall> crossPromoClicks_;
    MainThreadAnswers answers_;
};

}  // namespace sdk
