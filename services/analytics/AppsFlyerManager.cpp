/*
 * Connects the attribution SDK to the ad start-up and to the config. Start needs the bus and SDK
 * that Inject or the setters supply; it subscribes to the ads signal first, then initialises and
 * starts the SDK. Answers come back later through callbacks, and LogAdRevenue reports to the same
 * SDK object.
 */
#include "services/analytics/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/ads/AdsInitedSignal.h"
#include "framework/analytics/AnalyticsParameters.h"
#include "sdk/attribution/Attribution.h"

namespace Orvik::Analytics::Appsflyer {

void AppsFlyerManager::Fields(engine::FieldVisitor& v) { v.Field("config", config); }

void AppsFlyerManager::Inject(engine::Container& container) {
    if (!m_signalBus) m_signalBus = container.TryResolve<engine::SignalBus>();
    if (!sdk_) sdk_ = container.TryResolve<sdk::Attribution>();
}

sdk::Attribution& AppsFlyerManager::Sdk() {
    if (!sdk_) sdk_ = std::make_shared<sdk::Attribution>(sdk::AttributionSettings::LoadDefault());
    return *sdk_;
}

const Configs::AppsFlyerConfig* AppsFlyerManager::Config() const {
    // A config given through SetConfig wins over the resource reference. The result can be null,
    // which Start checks.
    if (configOverride_) return configOverride_.get();
    return config.Get();
}

// A key that was never written reads as 0, so the answer is then false.
bool AppsFlyerManager::IsATTRequestShowed() const { return engine::PlayerPrefs::GetInt(SHOWED_KEY, 0) != 0; }

void AppsFlyerManager::Start() {
    const Configs::AppsFlyerConfig* settings = Config();
    // Leaves before anything is subscribed or initialised, so without a config the ads signal has
    // no effect here either.
    if (!settings) {
        engine::Log::Error("AppsFlyerManager: no AppsFlyerConfig ('{}'); the attribution service is not started",
                           config.Path());
        return;
    }
    const bool debugging = settings->IsDebugging();
    if (debugging) Sdk().SetIsDebug(true);
    if (m_signalBus) {
        // The callbacks capture a raw this. The manager's alive_ owns the token, so once the
        // manager is destroyed expired() is true and a late callback returns without touching it.
        std::weak_ptr<int> alive = alive_;
        adsInited_ = m_signalBus->Subscribe<Orvik::Core::Ads::Signals::AdsInitedSignal>(
            [this, alive, debugging](const Orvik::Core::Ads::Signals::AdsInitedSignal&) {
                if (alive.expired()) return;
                Sdk().StartAdRevenue({0});
                if (debugging) Sdk().SetAdRevenueDebug(true);
            });
    } else {
        engine::Log::Warning("AppsFlyerManager: no signal bus; the ad-revenue module is not started");
    }
    std::weak_ptr<int> alive = alive_;
    sdk::Attribution::ConversionListener listener{
        [this, alive](const std::string& data) {
            if (!alive.expired()) OnConversionDataSuccess(data);
        },
        [this, alive](const std::string& error) {
            if (!alive.expired()) OnConversionDataFail(error);
        }};
    // The listener goes in with InitSdk, ahead of StartSdk, so a receiver is in place before the
    // service runs.
    Sdk().InitSdk(settings->Key.GetKey(), settings->AppId.GetKey(), std::move(listener));
    Sdk().StartSdk();
    engine::Log::Info("Appsflyer started");
}

void AppsFlyerManager::OnConversionDataSuccess(const std::string& conversionData) {
    Sdk().AFLog("onConversionDataSuccess", conversionData);
    // A later answer replaces the earlier one.
    m_conversionDataDictionary = sdk::Attribution::CallbackStringToDictionary(conversionData);
}

void AppsFlyerManager::OnConversionDataFail(const std::string& error) {
    // Leaves the stored conversion data as it was, so it stays unset if no answer has succeeded.
    engine::Log::Warning("Appsflyer onConversionDataFail, error: {}", error);
}

void AppsFlyerManager::LogAdRevenue(const std::string& monetizationNetworkName, double revenue,
                                    const std::string& currency,
                                    const Orvik::Core::Platform::Analytics::AnalyticsParameters& additionalParams) {
    // The SDK takes text values only. A null parameter becomes an empty string rather than being
    // left out, so its key is still reported.
    sdk::Attribution::TextMap values;
    for (const auto& [key, value] : additionalParams)
        values[key] = value.is_null() ? std::string() : Orvik::Core::Platform::Analytics::AnalyticsValueText(value);
    Sdk().LogAdRevenue(monetizationNetworkName, kMediationNetwork, revenue, currency, values);
}

}  // namespace Orvik::Analytics::Appsflyer
