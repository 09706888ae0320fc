#pragma once

#include "engine/data/ResourceRef.h"
#include "engine/di/MonoInstaller.h"
#include "services/consent/GdprLinksSettings.h"

#include <string>

namespace GDPR {

// Module installer of the consent module (Resources "Installers/GdprInstaller"): binds the
// stored consent (unnamed for analytics, "Ads" for the ad service), the model, the root made
// from its template when the container starts, the links settings and the consent step.
class GdprInstaller : public engine::MonoInstaller {
public:
    static constexpr const char* kAdsStatusId = "Ads";

    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    std::string m_gdprRootPrefab;
    engine::ResourceRef<GdprLinksSettings> m_gdprLinksSettings;
};

}  // namespace GDPR
