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

namespace Orvik::Core {

void OrvikAdsInstaller::Fields(engine::FieldVisitor& v) { v.Field("m_analyticsPrefabs", m_analyticsPrefabs); }

void OrvikAdsInstaller::InstallBindings(engine::Container& container) {
    auto hub = OrvikAdsAnalytics::Instance();
    container.Rebind<Platform::Interfaces::IAnalytics>().FromInstance(hub).AsSingle();
    container.QueueForInject(hub);

    // One instance of each outside service for the sinks and start-up managers that share it.
    if (!container.HasBinding<sdk::ProductAnalytics>())
        container.BindInstance(std::make_shared<sdk::ProductAnalytics>(sdk::ProductAnalyticsSettings::LoadDefault()));
    if (!container.HasBinding<sdk::Attribution>())
        container.BindInstance(std::make_shared<sdk::Attribution>(sdk::AttributionSettings::LoadDefault()));
    if (!container.HasBinding<sdk::SocialEvents>())
        container.BindInstance(std::make_shared<sdk::SocialEvents>(sdk::SocialEventsSettings::LoadDefault()));
    if (!container.HasBinding<sdk::AppAnalytics>()) container.BindInstance(std::make_shared<sdk::AppAnalytics>());

    for (const auto& path : m_analyticsPrefabs)
        container.Bind<Orvik::Ads::AnalyticsManager>().FromComponentInNewTemplate(path).AsSingle().NonLazy();
}

}  // namespace Orvik::Core
