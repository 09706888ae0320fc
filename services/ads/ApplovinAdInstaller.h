#pragma once

#include "engine/data/ResourceRef.h"
#include "engine/di/MonoInstaller.h"
#include "services/ads/ApplovinAdConfig.h"

namespace Orvik::Ads::Applovin {

// Module installer of the mediation adapter (Resources "Installers/ApplovinAdInstaller"): binds
// its settings as the ad settings; outside the editor (on a phone) it also puts the adapter in
// place of the ad simulator and adds the step that starts the ad SDK. Desktop runs count as
// the editor: they keep the simulator.
class ApplovinAdInstaller : public engine::MonoInstaller {
public:
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    void SetConfigPath(std::string path) { m_adConfig.SetPath(std::move(path)); }

private:
    engine::ResourceRef<ApplovinAdConfig> m_adConfig{"Ads/ApplovinAdConfig"};
};

}  // namespace Orvik::Ads::Applovin
