#pragma once

#include "framework/ads/CrossPlatformKey.h"
#include "services/analytics/AnalyticsManager.h"

#include <memory>
#include <string>

namespace sdk {
class ProductAnalytics;
}

namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Scripts {

// The product-analytics sink (flag Amplitude). Ready at once. The endpoint and the API key are
// settings of its template; with an empty endpoint nothing leaves the device.
class AmplitudeAnalyticsManager : public Orvik::Ads::AnalyticsManager {
public:
    static constexpr const char* kDeviceTokenKey = "firebase_device_token";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Flags AnalyticsType() const override { return Flags::Amplitude; }
    bool IsInitialized() const override { return true; }
    void OnShareAnalyticsDataValueSet(Status status) override;

    const std::string& Url() const { return ProdUrl; }
    // The client used; one made from the project's settings when none was bound or given.
    sdk::ProductAnalytics& Client();
    void SetClient(std::shared_ptr<sdk::ProductAnalytics> client) { client_ = std::move(client); }

    Orvik::Core::Ads::CrossPlatformKey AmplitudeKey;
    std::string ProdUrl;
    std::string DevUrl;

protected:
    void SendEvent(const std::string& customEvent, const Parameters& customEventParams) override;

private:
    void ApplyTrackingOptions();
    std::shared_ptr<sdk::ProductAnalytics> client_;
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds::Scripts
