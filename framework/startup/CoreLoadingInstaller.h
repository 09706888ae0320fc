#pragma once

#include "engine/di/Installer.h"

namespace engine {
class ProjectContext;
}

namespace Orvik::Core::Loading::Installers {

// Binds the loading-step and sub-loader controllers; its start-up hook puts the core installers
// in front of the project context and adds the loader settings with their module installers.
class CoreLoadingInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    // Start-up hook: registers OnPreInstallProjectContext before the first scene loads.
    static void ProjectContextRegistration();
    static void OnPreInstallProjectContext(engine::ProjectContext& context);
};

}  // namespace Orvik::Core::Loading::Installers
