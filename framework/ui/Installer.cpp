/*
 * Binds the panel UI's parts into the container, working from two fields exposed to the field
 * visitor. A missing settings asset or template name is logged and installation goes on. The
 * command factories bound here are the ones UIManager resolves in its Inject; without one of them,
 * the matching request there does nothing beyond, in some cases, logging an error.
 */
#include "framework/ui/Installer.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/boards/UILoadingAwaiter.h"
#include "framework/ui/signals/HidePanelSignal.h"
#include "framework/ui/signals/ShowPanelSignal.h"
#include "framework/ui/signals/StartHidePanelSignal.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/FactoryBinder.h"
#include "engine/di/SignalBus.h"

namespace Orvik::Core::UI::Main {

using namespace Orvik::Modules::Core::Ui::Scripts;

void Installer::Fields(engine::FieldVisitor& v) {
    v.Field("_uiManagerPrefab", _uiManagerPrefab);
    v.Field("m_coreUIConfig", m_coreUIConfig);
}

void Installer::InstallBindings(engine::Container& container) {
    if (CoreUIConfig* config = m_coreUIConfig.Get()) {
        container.BindInstance(config).AsSingle().NonLazy();
    } else {
        engine::Log::Error("UI installer: no CoreUIConfig asset ('{}'); the panel UI keeps its default settings",
                           m_coreUIConfig.Path());
        // A default instance keeps CoreUIConfig resolvable, with a notification lifetime of 2
        // seconds.
        container.BindInstance(std::make_shared<CoreUIConfig>()).AsSingle().NonLazy();
    }
    // With an empty template name UIManager stays unbound here, while everything below is still
    // bound.
    if (_uiManagerPrefab.empty()) {
        engine::Log::Error("UI installer: no panel manager template; the panel manager cannot be made");
    } else {
        // NonLazy is left off, unlike the awaiter below, so installing does not itself create the
        // manager.
        container.Bind<UIManager>().FromComponentInNewTemplate(_uiManagerPrefab).AsSingle();
    }
    container.Bind<::Modules::Core::UI::UILoadingAwaiter>().AsSingle().NonLazy();
    container.BindFactory<Commands::LoadPanelCommand::Factory>();
    container.BindFactory<Commands::ShowPanelCommand::Factory>();
    container.BindFactory<Commands::HidePanelCommand::Factory>();
    container.BindFactory<Commands::UnloadPanelCommand::Factory>();
    container.BindFactory<Commands::ChangePanelCommand::Factory>();
    container.BindFactory<Commands::UpdatePanelCommand::Factory>();
    container.DeclareSignal<Signals::ShowPanelSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::HidePanelSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::StartHidePanelSignal>().OptionalSubscriber();
}

}  // namespace Orvik::Core::UI::Main
