#pragma once

#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "engine/di/TypeList.h"
#include "framework/utils/RootSingletonManager.h"
#include "services/ads/IAdRevenueLogger.h"
#include "services/analytics/AppsFlyerConfig.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace engine {
class SignalBus;
}
namespace sdk {
class Attribution;
}

namespace Orvik::Analytics::Appsflyer {

// Starts the attribution service, starts its ad-revenue module once the ad SDK has been asked
// to start, logs each paid ad impression and keeps the conversion data the service reports.
class AppsFlyerManager : public Orvik::Core::Utils::RootSingletonManager<AppsFlyerManager>,
                         public Orvik::Core::Platform::Interfaces::IAdRevenueLogger {
public:
    using Interfaces = engine::TypeList<Orvik::Core::Platform::Interfaces::IAdRevenueLogger>;

    static constexpr const char* MIN_IOS_VERSION = "14.5";
    static constexpr const char* SHOWED_KEY = "IDFA_REQUEST_SHOWED";
    // The mediation network kind reported with ad revenue.
    static constexpr const char* kMediationNetwork = "ApplovinMax";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Start() override;

    void LogAdRevenue(const std::string& monetizationNetworkName, double revenue, const std::string& currency,
                      const Orvik::Core::Platform::Analytics::AnalyticsParameters& additionalParams) override;

    // The attribution data; none until the service has answered.
    const std::optional<nlohmann::json>& ConversionDataDictionary() const { return m_conversionDataDictionary; }

    bool CheckIOSVersion() const { return false; }
    bool IsATTRequestShowed() const;

    sdk::Attribution& Sdk();
    void SetSdk(std::shared_ptr<sdk::Attribution> attribution) { sdk_ = std::move(attribution); }
    void SetConfig(std::shared_ptr<Configs::AppsFlyerConfig> config) { configOverride_ = std::move(config); }
    void SetSignalBus(std::shared_ptr<engine::SignalBus> bus) { m_signalBus = std::move(bus); }

private:
    const Configs::AppsFlyerConfig* Config() const;
    void OnConversionDataSuccess(const std::string& conversionData);
    void OnConversionDataFail(const std::string& error);

    engine::ResourceRef<Configs::AppsFlyerConfig> config{"Analytics/AppsFlyerConfig"};
    std::shared_ptr<Configs::AppsFlyerConfig> configOverride_;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::optional<nlohmann::json> m_conversionDataDictionary;
    std::shared_ptr<sdk::Attribution> sdk_;
    engine::Subscription adsInited_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Orvik::Analytics::Appsflyer
