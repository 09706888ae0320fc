/*
 * Puts the framework's own installers into the project context before it installs.
 * ProjectContextRegistration only stores the hook; the context later calls it, and the hook edits
 * three lists: normal installers, asset installers and installer templates. Each list is fetched,
 * changed and set back, so an edit counts only after its setter runs.
 */
#include "framework/startup/CoreLoadingInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "framework/commands/AppSubLoadersController.h"
#include "framework/commands/OrderExtension.h"
#include "framework/commands/WaitersController.h"
#include "framework/startup/CoreInstaller.h"
#include "framework/startup/CoreLoaderConfigs.h"

namespace Orvik::Core::Loading::Installers {

void CoreLoadingInstaller::InstallBindings(engine::Container& container) {
    // CoreLoader resolves this controller by its interface and the sub-loader controller by its
    // class, so both kinds of binding are needed.
    container.BindInterfacesAndSelfTo<Waiting::WaitersController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Modules::Core::Loading::AppSubLoadersController>().AsSingle().NonLazy();
    // The id sets this bool apart from other bool bindings. CoreLoader executes the steps itself.
    container.BindInstance(false).WithId(Waiting::WaitersController::AUTO_START_WAITERS_ID);
}

void CoreLoadingInstaller::ProjectContextRegistration() {
    engine::ProjectContext::AddPreInstallHook(&CoreLoadingInstaller::OnPreInstallProjectContext);
}

void CoreLoadingInstaller::OnPreInstallProjectContext(engine::ProjectContext& context) {
    auto installers = context.NormalInstallers();
    installers.insert(installers.begin(), std::make_shared<CoreLoadingInstaller>());
    // Inserted at the front after the line above, so CoreInstaller ends up first,
    // CoreLoadingInstaller second and the existing installers behind them.
    installers.insert(installers.begin(), std::make_shared<Orvik::Core::Installers::CoreInstaller>());
    context.SetNormalInstallers(std::move(installers));

    auto* configs = Modules::Core::Loading::CoreLoaderConfigs::Load();
    // The normal installers are already set by now, so the core services are still bound;
    // CoreLoader then finds no settings binding and stops with a reason.
    if (!configs) {
        engine::Log::Error("Resource 'CoreLoaderConfigs' is missing: the loader has no module installers");
        return;
    }
    auto assetInstallers = context.ScriptableObjectInstallers();
    assetInstallers.push_back(configs);
    Utils::OrderExtension::SortByOrder(assetInstallers);
    context.SetScriptableObjectInstallers(std::move(assetInstallers));

    auto templates = context.InstallerTemplates();
    for (auto* installer : configs->PrefabInstallers()) templates.push_back(installer);
    Utils::OrderExtension::SortByOrder(templates);
    context.SetInstallerTemplates(std::move(templates));
}

}  // namespace Orvik::Core::Loading::Installers
