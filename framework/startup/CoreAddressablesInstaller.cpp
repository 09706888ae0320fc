/*
 * Makes the assets provider available as a lazily created single binding, and uses a pre-install
 * hook to put its installer into the project context. ProjectContextRegistration has to run before
 * the hooks do.
 */
#include "framework/startup/CoreAddressablesInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "framework/assets/AssetsProvider.h"

namespace Orvik::Core::Installers {

void CoreAddressablesInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Assets::AssetsProvider>().AsSingle().Lazy();
}

void CoreAddressablesInstaller::ProjectContextRegistration() {
    engine::ProjectContext::AddPreInstallHook(&CoreAddressablesInstaller::OnPreInstallProjectContext);
}

void CoreAddressablesInstaller::OnPreInstallProjectContext(engine::ProjectContext& context) {
    // This is a copy, so the changed list must be set back. Inserting at the front puts this
    // installer ahead of those already listed.
    auto installers = context.NormalInstallers();
    installers.insert(installers.begin(), std::make_shared<CoreAddressablesInstaller>());
    context.SetNormalInstallers(std::move(installers));
}

}  // namespace Orvik::Core::Installers
