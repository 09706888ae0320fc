/*
 * Takes a panel down in a fixed order: DeInitialize, removal from its layer, destruction, then an
 * attempt to drop the layer. A panel that is already gone still counts as success.
 */
#include "framework/ui/commands/UnloadPanelCommand.h"

#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

using Orvik::Core::UI::UIPanel;

UnloadPanelCommand::UnloadPanelCommand(engine::Ref<UIPanel> panel) {
    m_panel = std::move(panel);
    // The id is copied now, since the panel may be gone when Start runs.
    if (auto* p = m_panel.Get()) m_panelId = p->PanelId;
}

void UnloadPanelCommand::Start() {
    if (UIPanel* panel = m_panel.Get()) {
        panel->DeInitialize();
        auto* manager = m_uiManager.Get();
        Orvik::Core::UI::PanelLayer* layer = manager ? manager->GetOrCreateLayer(panel->GetPanelOrder()) : nullptr;
        if (layer) layer->RemovePanel(*panel);
        engine::Lifecycle::Destroy(panel->GetGameObject());
        if (layer) manager->TryDestroyLayer(*layer);
    }
    Finish(true);
}

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
