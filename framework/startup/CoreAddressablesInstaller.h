#pragma once

#include "engine/di/Installer.h"

namespace engine {
class ProjectContext;
}

namespace Orvik::Core::Installers {

// Binds the asset provider (made when first needed).
class CoreAddressablesInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
    static void ProjectContextRegistration();
    static void OnPreInstallProjectContext(engine::ProjectContext& context);
};

}  // namespace Orvik::Core::Installers
