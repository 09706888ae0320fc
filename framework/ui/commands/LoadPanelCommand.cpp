/*
 * Loads a panel template by its guid and reports only success or failure; the loaded object is not
 * stored here. Inject must run before Start, which fails when no asset provider was resolved.
 */
#include "framework/ui/commands/LoadPanelCommand.h"

#include "framework/assets/AssetsProvider.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

LoadPanelCommand::LoadPanelCommand(std::string panelGuid) { m_panelId = std::move(panelGuid); }

void LoadPanelCommand::Inject(engine::Container& container) {
    m_assetsProvider = container.TryResolve<Orvik::Core::Assets::AssetsProvider>();
}

void LoadPanelCommand::Start() {
    if (!m_assetsProvider) {
        engine::Log::Error("Panel template '{}' cannot be loaded: no asset provider is bound", m_panelId);
        Finish(false);
        return;
    }
    // The completion handler owns a reference to the command, so it can still log and finish if
    // the caller has let go before the load ends.
    auto self = std::static_pointer_cast<LoadPanelCommand>(shared_from_this());
    m_assetsProvider->LoadByGuid<engine::GameObject>(m_panelId).OnCompleted([self](const auto& state) {
        if (!state.result) engine::Log::Error("Panel template '{}' could not be loaded: {}", self->m_panelId, state.error);
        // A template that arrives after a cancel does not count as success, while a failed load is
        // logged whether cancelled or not.
        self->Finish(state.result != nullptr && !self->m_canceled);
    });
}

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
