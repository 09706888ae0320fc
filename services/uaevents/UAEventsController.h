#pragma once

#include "framework/analytics/AnalyticsParameters.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/TypeList.h"
#include "framework/analytics/AnalyticsType.h"
#include "framework/storage/IPersistence.h"
#include "services/uaevents/AnalyticsData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Container;
}
namespace Orvik::Core::Platform::Interfaces {
class IAds;
class IAnalytics;
}  // namespace Orvik::Core::Platform::Interfaces
namespace Orvik::Storage {
class IStorage;
}
namespace Orvik::Analytics::Appsflyer {
class AppsFlyerManager;
}
namespace Modules::Core::IpApi::Data {
class GeoData;
}
namespace sdk {
class Attribution;
}
class ApplicationPauseListener;

namespace CustomPlugins::AdsAndAnalytics::OrvikAds {

namespace Configs {
class UAEventsConfig;
}

class ILevelCompleteListener {
public:
    virtual ~ILevelCompleteListener() = default;
    virtual void OnLevelComplete(int levelNumber) = 0;
};

// Sends the user-acquisition events once per installation: the install and its store-ad
// attribution, the monetization value, session, level and watched-ad milestones, the day
// session and the day-one retention; adds the session default parameters to events.
class UAEventsController : public engine::IInitializable,
                           public engine::IDisposable,
                           public Orvik::Storage::IPersistence,
                           public ILevelCompleteListener {
public:
    using Interfaces = engine::TypeList<engine::IInitializable, engine::IDisposable, Orvik::Storage::IPersistence,
                                        ILevelCompleteListener>;
    static constexpr const char* SavePath = "AnalyticsData";

    UAEventsController();
    ~UAEventsController() override;

    void Inject(engine::Container& container);
    void Initialize() override;
    void Dispose() override;
    // The loading step's work: loads or creates the record and sends what is due.
    void Init();
    void OnLevelComplete(int levelNumber) override;
    // The default parameters: "session_inhouse_id" and "is_online_session".
    Orvik::Core::Platform::Analytics::AnalyticsParameters SetAnalitycsParams(
        const Orvik::Core::Platform::Analytics::AnalyticsParameters& customEventParams) const;
    void CheckRetention();

    bool JustCreate() const override { return JustCreate_; }
    void SetJustCreate(bool value) override { JustCreate_ = value; }
    std::shared_ptr<Orvik::Storage::PersistentValue> Persistence() const override { return Data; }
    void SetPersistence(std::shared_ptr<Orvik::Storage::PersistentValue> value) override;
    std::string TypeName() const override { return "CustomPlugins.AdsAndAnalytics.OrvikAds.UAEventsController"; }

    std::shared_ptr<AnalyticsData> Data = std::make_shared<AnalyticsData>();

    int m_logSessionsDays = 7;
    std::vector<int> m_sessionsForLog{1, 3, 5, 10};
    std::vector<int> m_setsForLog{1, 3, 7, 14, 30, 60};
    std::vector<int> m_watchAdsForLog{1, 3, 5, 7, 10, 30, 50, 100};

    void SetDependencies(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads,
                         std::shared_ptr<Modules::Core::IpApi::Data::GeoData> geoData,
                         std::shared_ptr<Configs::UAEventsConfig> config,
                         std::shared_ptr<Orvik::Analytics::Appsflyer::AppsFlyerManager> appsFlyer,
                         std::shared_ptr<Orvik::Storage::IStorage> storage,
                         std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                         std::shared_ptr<sdk::Attribution> attribution);

private:
    void Save();
    void Send(const std::string& name, Orvik::Core::Platform::Analytics::AnalyticsType type,
              const Orvik::Core::Platform::Analytics::AnalyticsParameters& parameters = {});
    void OnWatchedAd();
    void OnAdClicked();
    void SendSessionMilestones();
    void SendDayEvent();
    void SendStoreAdAttribution();
    void SendMonetizationValue();
    void RequestMonetizationValue(const std::string& platform);
    std::string AttributionDeviceId() const;

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    std::shared_ptr<Modules::Core::IpApi::Data::GeoData> m_geoData;
    std::shared_ptr<Configs::UAEventsConfig> m_uaEventsConfig;
    std::shared_ptr<Orvik::Analytics::Appsflyer::AppsFlyerManager> m_appsFlyerManager;
    std::shared_ptr<Orvik::Storage::IStorage> Storage;
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> Analytics;
    std::shared_ptr<sdk::Attribution> attribution_;
    bool JustCreate_ = false;
    std::vector<engine::Subscription> adSubscriptions_;
    engine::Subscription pauseSubscription_;
    engine::Subscription conversionWait_;
    engine::Ref<ApplicationPauseListener> pauseListener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds
