/*
 * Sets up the container for analytics: optional user-acquisition events, the hub behind
 * IAnalytics, the shared SDK objects and one sink per listed template. A missing user-acquisition
 * config does not stop the rest from being bound.
 */
#include "services/analytics/OrvikAdsInstaller.h"

#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "sdk/appanalytics/AppAnalytics.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/productanalytics/ProductAnalytics.h"
#include "sdk/social/SocialEvents.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "engine/core/Log.h"
#include "framework/commands/IWaiter.h"
#include "framework/storage/PersistentTypes.h"
#include "services/uaevents/AnalyticsData.h"
#include "services/uaevents/UAEventsController.h"
#include "services/uaevents/UAEventsWaiter.h"

namespace Orvik::Core {

void OrvikAdsInstaller::Fields(engine::FieldVisitor& v) {
    v.Field("m_uaEventsConfig", m_uaEventsConfig);
    v.Field("m_analyticsPrefabs", m_analyticsPrefabs);
}

void OrvikAdsInstaller::InstallBindings(engine::Container& container) {
    using CustomPlugins::AdsAndAnalytics::OrvikAds::AnalyticsData;
    using CustomPlugins::AdsAndAnalytics::OrvikAds::UAEventsController;
    // Three cases: a loaded config is bound, an empty path is skipped silently as a module without
    // these events, and a path that yields no config is logged as an error.
    if (auto* config = m_uaEventsConfig.Get()) {
        container.BindInstance(config);
        container.QueueForInject(*config);
        // The config itself stays bound even when it turns the events off; only the controller,
        // its stored data type and its waiter are left out.
        if (config->EnableUaEvents()) {
            Orvik::Storage::PersistentTypes::Register<AnalyticsData>();
            container.BindInterfacesAndSelfTo<UAEventsController>().AsSingle().NonLazy();
            container.Bind<Platform::Interfaces::IWaiter, Orvik::OrvikAds::UAEventsWaiter>().AsSingle();
        }
    } else if (!m_uaEventsConfig.Path().empty()) {
        engine::Log::Error("OrvikAdsInstaller: no UAEventsConfig ('{}'); no user-acquisition events",
                           m_uaEventsConfig.Path());
    }
    auto hub = OrvikAdsAnalytics::Instance();
    // Takes the place of the earlier IAnalytics binding. Injected users and callers of Instance()
    // then share the same hub, and so the same sinks and consent status.
    container.Rebind<Platform::Interfaces::IAnalytics>().FromInstance(hub).AsSingle();
    container.QueueForInject(hub);

    // One instance of each outside service for the sinks and start-up managers that share it.
    if (!container.HasBinding<sdk::ProductAnalytics>())
        container.BindInstance(std::make_shared<sdk::ProductAnalytics>(sdk::ProductAnalyticsSettings::LoadDefault()));
    if (!container.HasBinding<sdk::Attribution>())
        container.BindInstance(std::make_shared<sdk::Attribution>(sdk::AttributionSettings::LoadDefault()));
    // An instance bound earlier is kept, so the settings are loaded only when a new object is
    // needed.
    if (!container.HasBinding<sdk::SocialEvents>())
        container.BindInstance(std::make_shared<sdk::SocialEvents>(sdk::SocialEventsSettings::LoadDefault()));
    if (!container.HasBinding<sdk::AppAnalytics>()) container.BindInstance(std::make_shared<sdk::AppAnalytics>());

    // Each path gets its own binding, so two paths make two sinks and an empty list makes none.
    for (const auto& path : m_analyticsPrefabs)
        container.Bind<Orvik::Ads::AnalyticsManager>().FromComponentInNewTemplate(path).AsSingle().NonLazy();
}

}  // namespace Orvik::Core
