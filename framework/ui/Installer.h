#pragma once

#include "framework/ui/CoreUIConfig.h"

#include "engine/data/ResourceRef.h"
#include "engine/di/MonoInstaller.h"

#include <string>

namespace Orvik::Core::UI::Main {

// The panel UI's module installer (Resources "Installers/UIInstaller"): binds the settings, the
// panel manager (made from its template only when first asked for), the loading awaiter, the
// six panel command factories and the three panel signals.
class Installer : public engine::MonoInstaller {
public:
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    std::string _uiManagerPrefab;
    engine::ResourceRef<CoreUIConfig> m_coreUIConfig;
};

}  // namespace Orvik::Core::UI::Main
