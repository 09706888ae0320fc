/*
 * Fills the container with the default services other framework code asks for by interface or
 * factory. CoreLoadingInstaller puts this installer at the head of the project context's normal
 * installers, so these bindings are made before those of the installers behind it. Nothing is
 * resolved here; the method only records how each service is to be made.
 */
#include "framework/startup/CoreInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/FactoryBinder.h"
#include "engine/di/SignalBusInstaller.h"
#include "framework/ads/AdsInitedSignal.h"
#include "framework/ads/AdsStateChecker.h"
#include "framework/ads/OrvikAdsSimulationConfig.h"
#include "framework/ads/OrvikAdsSimulator.h"
#include "framework/analytics/OrvikAnalitycsDummy.h"
#include "framework/commands/ActionCommandFactory.h"
#include "framework/commands/CustomMacroCommandsFactory.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/commands/ParallelCommandFactory.h"
#include "framework/commands/SequenceCommandFactory.h"
#include "framework/storage/Storage.h"

namespace Orvik::Core::Installers {

using namespace Orvik::Core::Platform::Commands;

void CoreInstaller::InstallBindings(engine::Container& container) {
    // The bus goes in first because the signal declared at the end of this method is carried by
    // it.
    engine::SignalBusInstaller::Install(container);
    container.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
    container.BindFactory<SequenceCommand::Factory>();
    container.BindFactory<ParallelCommand::Factory>();
    container.BindInstance(std::make_shared<Modules::Core::Scripts::OrvikAdsSimulationConfig>());
    container.Bind<Orvik::Storage::IStorage, Orvik::Storage::Storage>().AsSingle();
    container.BindFactory<ActionCommand::Factory>();
    // Callers ask for IAds and get the simulator; being lazy, it is not built until something
    // resolves it.
    container.Bind<Platform::Interfaces::IAds>().To<Modules::Core::Scripts::OrvikAdsSimulator>().AsSingle().Lazy();
    container.Bind<Ads::State::IAdsStateChecker>().To<Ads::State::AdsStateChecker>().AsSingle();
    container.Bind<Platform::Interfaces::IAnalytics>().To<Modules::Core::Scripts::OrvikAnalitycsDummy>().AsSingle().Lazy();
    // An optional subscriber means the signal may be fired while nobody listens.
    container.DeclareSignal<Ads::Signals::AdsInitedSignal>().OptionalSubscriber();
}

void CoreInstaller::InitDebug() { engine::Log::Debug("Developer options console is not part of this build"); }

}  // namespace Orvik::Core::Installers
