/*
 * Binds the permission controller and its loading step as single instances, so that the step's
 * Inject can resolve the controller bound here; on platforms other than iPhone it returns before
 * binding either.
 */
#include "services/tracking/IdfaInstaller.h"

#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "framework/commands/IWaiter.h"
#include "services/tracking/IdfaController.h"
#include "services/tracking/IdfaWaiter.h"

namespace IDFA::Scripts::Installers {

void IdfaInstaller::InstallBindings(engine::Container& container) {
    if (engine::Application::Platform() != engine::RuntimePlatform::IPhone) return;
    container.Bind<IDFA::Core::IdfaController>().AsSingle();
    container.Bind<Orvik::Core::Platform::Interfaces::IWaiter, IDFA::Scripts::Waiters::IdfaWaiter>().AsSingle();
}

}  // namespace IDFA::Scripts::Installers
