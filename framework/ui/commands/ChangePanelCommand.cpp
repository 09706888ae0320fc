/*
 * Swaps panels by running a show command and starting a hide from its loaded event. The two
 * overlap: the hide begins once the new template is there, while the change itself completes only
 * with the show. Inject must have supplied both factories before Start, otherwise the change fails
 * at once.
 */
#include "framework/ui/commands/ChangePanelCommand.h"

#include "framework/ui/UIPanel.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

using Orvik::Core::UI::UIPanel;

ChangePanelCommand::ChangePanelCommand(engine::Ref<UIPanel> hidingPanel, std::string showingPanelGuid,
                                       engine::Ref<engine::Camera> camera,
                                       std::shared_ptr<Orvik::Core::UI::UIPanelData> data,
                                       engine::Container* injectContainer, bool isInstanceAnim)
    : m_hidingPanel(std::move(hidingPanel)), m_showingPanelGuid(std::move(showingPanelGuid)), m_camera(std::move(camera)),
      m_data(std::move(data)), m_injectContainer(injectContainer), m_isInstanceAnim(isInstanceAnim) {
    // The id is that of the panel being hidden, and it stays readable for log messages after that
    // panel is gone.
    if (auto* p = m_hidingPanel.Get()) m_panelId = p->PanelId;
}

void ChangePanelCommand::Inject(engine::Container& container) {
    m_showPanelCommandFactory = container.TryResolve<ShowPanelCommand::Factory>();
    m_hidePanelCommandFactory = container.TryResolve<HidePanelCommand::Factory>();
}

void ChangePanelCommand::Start() {
    if (!m_showPanelCommandFactory || !m_hidePanelCommandFactory) {
        engine::Log::Error("Panel '{}' cannot be changed to '{}': the panel command factories are not bound", m_panelId,
                           m_showingPanelGuid);
        Finish(false);
        return;
    }
    m_show = m_showPanelCommandFactory->Create(m_showingPanelGuid, m_camera, m_data, m_injectContainer, m_isInstanceAnim);
    if (!m_show) {
        Finish(false);
        return;
    }
    m_show->SetUIManager(m_uiManager.Get());
    // The show holds its handlers; they hold the change weakly, which the manager keeps while it runs.
    std::weak_ptr<ChangePanelCommand> weak = std::static_pointer_cast<ChangePanelCommand>(shared_from_this());
    // Both subscriptions are made before Execute, since a show that loads or completes within that
    // call would otherwise go unheard.
    m_showLoaded = m_show->PanelLoadedEvent.Subscribe([weak] {
        auto self = weak.lock();
        if (!self) return;
        auto hide = self->m_hidePanelCommandFactory->Create(self->m_hidingPanel, self->m_isInstanceAnim);
        // The hide's outcome is not tracked: if none can be created, the old panel stays and the
        // change still ends with the show's result.
        if (!hide) return;
        hide->SetUIManager(self->m_uiManager.Get());
        hide->Execute();
    });
    m_showCompleted = m_show->Completed().Subscribe([weak](Orvik::Core::Platform::Commands::ICommand&, bool result) {
        auto self = weak.lock();
        if (!self) return;
        // Set before Finish so that completion handlers already find the new panel.
        self->m_panel = engine::Ref(self->m_show->Panel());
        self->Finish(result);
    });
    m_show->Execute();
}

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
