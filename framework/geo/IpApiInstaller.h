#pragma once

#include "framework/geo/IpApiConfig.h"

#include "engine/data/ResourceRef.h"
#include "engine/di/MonoInstaller.h"

namespace Orvik::Modules::Core::IpApi {

// Installer template of the country lookup (Resources "Installers/IpApiInstaller"): binds the
// config asset, the single GeoData and the lookup step.
class IpApiInstaller : public engine::MonoInstaller {
public:
    void Fields(engine::FieldVisitor& visitor) override;
    void InstallBindings(engine::Container& container) override;

    void SetConfigPath(std::string path) { m_ipApiConfig.SetPath(std::move(path)); }

private:
    engine::ResourceRef<IpApiConfig> m_ipApiConfig;
};

}  // namespace Orvik::Modules::Core::IpApi
