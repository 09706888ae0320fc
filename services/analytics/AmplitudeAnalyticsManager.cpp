/*
 * Forwards analytics events to a product-analytics client that is taken from the container or made
 * on first use. Awake readies the client in a fixed order, ending with Initialize. Later consent
 * changes apply the tracking options again, and pausing or quitting saves the client's queue.
 */
#include "services/analytics/AmplitudeAnalyticsManager.h"

#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/platform/PlayerPrefs.h"
#include "sdk/productanalytics/ProductAnalytics.h"

#include <nlohmann/json.hpp>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Scripts {

void AmplitudeAnalyticsManager::Fields(engine::FieldVisitor& v) {
    v.Field("AmplitudeKey", AmplitudeKey);
    v.Field("ProdUrl", ProdUrl);
    v.Field("DevUrl", DevUrl);
}

void AmplitudeAnalyticsManager::Inject(engine::Container& container) {
    AnalyticsManager::Inject(container);
    // A client given through SetClient before injection is kept. If none is bound either, Client()
    // makes one when it is first needed.
    if (!client_) client_ = container.TryResolve<sdk::ProductAnalytics>();
}

sdk::ProductAnalytics& AmplitudeAnalyticsManager::Client() {
    if (!client_) client_ = std::make_shared<sdk::ProductAnalytics>(sdk::ProductAnalyticsSettings::LoadDefault());
    return *client_;
}

void AmplitudeAnalyticsManager::Awake() {
    AnalyticsManager::Awake();
    Client().SetLogging(true);
    // The device token lives only under its preferences key; a queued event waits without it.
    Client().DeferProperty(kDeviceTokenKey, [] { return engine::PlayerPrefs::GetString(kDeviceTokenKey, ""); });
    ApplyTrackingOptions();
    Client().Initialize(Url(), AmplitudeKey.GetKey());
}

void AmplitudeAnalyticsManager::ApplyTrackingOptions() {
    // Awaiting counts as not sharing, just like Disabled: either one gives sharing = false, so
    // disableCity becomes true. Only disableIDFV stays false whatever the consent.
    const bool sharing = IsSendAllowed();
    Client().SetTrackingOptions({{"disableCity", !sharing},
                                 {"disableIPAddress", !sharing},
                                 {"disableIDFA", !sharing},
                                 {"disableCountry", !sharing},
                                 {"disableCarrier", !sharing},
                                 {"disableADID", !sharing},
                                 {"disableIDFV", false}});
    Client().SetTrackingSessionEvents(true);
}

void AmplitudeAnalyticsManager::OnShareAnalyticsDataValueSet(Status status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Must follow the base call, which stores the status that IsSendAllowed reads; the other way
    // round, the options would reflect the previous consent.
    ApplyTrackingOptions();
}

void AmplitudeAnalyticsManager::SendEvent(const std::string& customEvent, const Parameters& customEventParams) {
    Client().LogEvent(customEvent, Orvik::Core::Platform::Analytics::ToJsonProperties(customEventParams));
}

void AmplitudeAnalyticsManager::OnApplicationPause(bool paused) {
    // Tests client_ directly, since Client() would create a client merely to save its queue.
    if (paused && client_) client_->SaveQueue();
}

void AmplitudeAnalyticsManager::OnApplicationQuit() {
    if (client_) client_->SaveQueue();
}

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Scripts
