/*
 * Hides a panel, waits for the hide to finish and then unloads it. Start asks the panel to hide
 * and polls its state on each update, and Poll hands over to an unload command whose result
 * becomes this command's result. A panel that disappears on the way counts as success, because
 * nothing is left to unload.
 */
#include "framework/ui/commands/HidePanelCommand.h"

#include "framework/assets/AssetsProvider.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/motion/reactive/Streams.h"

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

using Orvik::Core::UI::UIPanel;

HidePanelCommand::HidePanelCommand(engine::Ref<UIPanel> panel, bool isInstanceAnim) : m_isInstanceAnim(isInstanceAnim) {
    m_panel = std::move(panel);
    if (auto* p = m_panel.Get()) m_panelId = p->PanelId;
}

void HidePanelCommand::Inject(engine::Container& container) {
    m_assetsProvider = container.TryResolve<Orvik::Core::Assets::AssetsProvider>();
    m_unloadPanelCommandFactory = container.TryResolve<UnloadPanelCommand::Factory>();
}

void HidePanelCommand::Cancel() {
    PanelCommand::Cancel();
    auto* manager = m_uiManager.Get();
    // Registration needs both the manager and the panel to exist still; if either is gone,
    // cancelling only completes the command.
    if (UIPanel* panel = m_panel.Get(); manager && panel) manager->AddPanel(*panel);
}

void HidePanelCommand::Start() {
    UIPanel* panel = m_panel.Get();
    if (!panel) {
        // Nothing is left to hide.
        Finish(true);
        return;
    }
    auto self = std::static_pointer_cast<HidePanelCommand>(shared_from_this());
    // The subscription holds the command itself, so it survives until the hide ends even if the
    // caller keeps no pointer, as ChangePanelCommand does.
    m_disposable = engine::rx::EveryUpdate().Subscribe([self](const int64_t&) { self->Poll(); });
    panel->HidePanel(m_isInstanceAnim);
}

void HidePanelCommand::Poll() {
    UIPanel* panel = m_panel.Get();
    if (panel && panel->State() != UIPanel::PanelState::Hide) return;
    // Polling stops before the unload is created, so later updates cannot start a second one.
    m_disposable.Dispose();
    if (!panel) {
        Finish(true);
        return;
    }
    std::shared_ptr<UnloadPanelCommand> unload =
        m_unloadPanelCommandFactory ? m_unloadPanelCommandFactory->Create(m_panel) : std::make_shared<UnloadPanelCommand>(m_panel);
    if (!unload) {
        engine::Log::Error("Panel '{}' could not be unloaded: no unload command", m_panelId);
        Finish(false);
        return;
    }
    unload->SetUIManager(m_uiManager.Get());
    auto self = std::static_pointer_cast<HidePanelCommand>(shared_from_this());
    m_unloadSubscription = unload->Completed().Subscribe([self](Orvik::Core::Platform::Commands::ICommand&, bool result) {
        self->Finish(result);
    });
    unload->Execute();
}

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
