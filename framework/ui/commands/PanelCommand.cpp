/*
 * Defers a command's start by one frame: Execute subscribes to the next frame, whose callback runs
 * the subclass's Start. Both Cancel and the result of Start go through Finish, which drops
 * whatever arrives after completion.
 */
#include "framework/ui/commands/PanelCommand.h"

#include "framework/ui/UIManager.h"

#include "engine/motion/reactive/Streams.h"

#include <fmt/format.h>

#include <memory>

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

void PanelCommand::Execute() {
    // The frame stream holds the command until its next frame has come.
    auto self = std::static_pointer_cast<PanelCommand>(shared_from_this());
    engine::rx::NextFrame().Subscribe([self](const engine::rx::Unit&) {
        // A Cancel during the waiting frame, or a second Execute, leaves nothing to start here.
        if (self->m_canceled || self->m_started) return;
        self->m_started = true;
        self->Start();
    });
}

void PanelCommand::Cancel() {
    m_canceled = true;
    Finish(false);
}

void PanelCommand::Finish(bool success) {
    if (IsCompleted()) return;
    OnCompleted(success);
}

void PanelCommand::SetUIManager(Orvik::Core::UI::UIManager* manager) { m_uiManager = engine::Ref(manager); }

Orvik::Core::UI::UIManager* PanelCommand::GetUIManager() const { return m_uiManager.Get(); }

std::string PanelCommand::ToString() const {
    return fmt::format("{}({})", AbstractCommand::ToString(), m_panelId);
}

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
