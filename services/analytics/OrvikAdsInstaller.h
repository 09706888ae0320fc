#pragma once

#include "engine/data/ResourceRef.h"
#include "engine/di/MonoInstaller.h"
#include "framework/commands/IOrder.h"
#include "services/uaevents/UAEventsConfig.h"

#include <string>
#include <vector>

namespace Orvik::Core {

// Module installer of the ads-analytics module (Resources "Installers/OrvikAdsInstaller"): binds
// the user-acquisition settings (and, when they enable it, the user-acquisition events and their
// loading step), puts the hub in place of the no-op analytics, binds the analytics SDK stand-ins
// and the sink templates it lists, each made when the container starts.
class OrvikAdsInstaller : public engine::MonoInstaller, public Platform::Interfaces::IOrder {
public:
    int Order() const override { return -100; }
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    engine::ResourceRef<CustomPlugins::AdsAndAnalytics::OrvikAds::Configs::UAEventsConfig> m_uaEventsConfig;
    std::vector<std::string> m_analyticsPrefabs;
};

}  // namespace Orvik::Core
