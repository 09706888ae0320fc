/*
 * Passes the stored data to the panel when Start runs. A panel that has gone by then is a logged
 * failure here, while an unload treats it as success.
 */
#include "framework/ui/commands/UpdatePanelCommand.h"

#include "framework/ui/UIPanel.h"

#include "engine/core/Log.h"

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

using Orvik::Core::UI::UIPanel;

UpdatePanelCommand::UpdatePanelCommand(engine::Ref<UIPanel> panel, std::shared_ptr<Orvik::Core::UI::UIPanelData> data)
    : m_uiPanelData(std::move(data)) {
    m_panel = std::move(panel);
    // Kept so that the error in Start can name a panel that no longer exists.
    if (auto* p = m_panel.Get()) m_panelId = p->PanelId;
}

void UpdatePanelCommand::Start() {
    UIPanel* panel = m_panel.Get();
    if (!panel) {
        engine::Log::Error("Panel '{}' was destroyed before its data could be updated", m_panelId);
        Finish(false);
        return;
    }
    panel->UpdatePanel(m_uiPanelData);
    Finish(true);
}

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
