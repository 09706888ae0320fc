#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/analytics/CustomParameter.h"
#include "game_data/shop/ZestoShopGoods.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Orvik::Core::Platform::Interfaces {
class IAnalytics;
}
namespace Modules::Core::IpApi::Data {
class GeoData;
}

// The game's analytics front: every event of the game's own flows goes through LogEvent, which
// adds the standard parameters and hands the event to the framework's analytics.
class AnalyticsManager : public engine::Component {
public:
    static constexpr const char* kCountryNotAvailable = "notAvailableYet";

    static AnalyticsManager* Instance() { return instance_.Get(); }
    static bool IsInitialized() { return isInitialized_; }

    // Sends `message`. With isNeedStandartParameters the standard parameters are appended to
    // `parameters` (extended in place) or to a new list when it is null; the first value of a
    // key wins. isCustomSecInGame has no effect. Without an AnalyticsManager nothing is sent
    // (logged).
    static void LogEvent(const std::string& message, std::vector<CustomParameter>* parameters = nullptr,
                         bool isCustomSecInGame = false, bool isNeedStandartParameters = true);
    static void LogEvent(const std::string& message, std::initializer_list<CustomParameter> parameters,
                         bool isCustomSecInGame = false, bool isNeedStandartParameters = true);

    const std::string& CountryCode() const { return countryCode_; }
    static inline engine::Event<std::string> OnGetCountryCode;
    static inline engine::Event<> OnInitialized;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    // For tests and tools that build the scene without a container.
    void SetAnalytics(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics) {
        m_analytics = std::move(analytics);
    }
    void SetGoods(std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> goods) { goodsOverride_ = std::move(goods); }
    void SetCountryCode(std::string countryCode) { injectedCountry_ = std::move(countryCode); }

    // Recorded at creation; sent by no event.
    const std::string& DeviceModel() const { return deviceModel_; }
    const std::string& OperatingSystem() const { return operatingSystem_; }
    const std::string& AppVersion() const { return appVersion_; }
    const std::string& OpenDay() const { return openDay_; }
    int64_t OpenTimestamp() const { return openTimestamp_; }
    const std::string& AdvertisingId() const { return advertisingId_; }

private:
    void AppendStandardParameters(std::vector<CustomParameter>& parameters);
    void Send(const std::string& message, const std::vector<CustomParameter>& parameters);
    std::string SkinName(const std::string& inventoryId);
    const Shop::ZestoShop::ZestoShopGoods* Goods();

    static inline engine::Ref<AnalyticsManager> instance_;
    static inline bool isInitialized_ = false;
    static inline std::string countryCode_ = kCountryNotAvailable;

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> m_analytics;
    std::shared_ptr<Modules::Core::IpApi::Data::GeoData> m_geoData;
    // Used when no geo data was injected (the country step did not run).
    std::string injectedCountry_ = "none";
    engine::ResourceRef<Shop::ZestoShop::ZestoShopGoods> zestoShopGoods{Shop::ZestoShop::ZestoShopGoods::DefaultPath};
    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> goodsOverride_;
    std::string deviceModel_;
    std::string operatingSystem_;
    std::string appVersion_;
    std::string openDay_;
    int64_t openTimestamp_ = 0;
    std::string advertisingId_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
