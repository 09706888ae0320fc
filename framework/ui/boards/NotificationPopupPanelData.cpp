/*
 * Fixes a notification's life time when its record is made, so later changes to the config do not
 * reach existing records.
 */
#include "framework/ui/boards/NotificationPopupPanelData.h"

#include "framework/ui/CoreUIConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"

namespace Orvik::Modules::Core::UI::MessageBoards {

NotificationPopupPanelData::NotificationPopupPanelData(std::string message) : Message(std::move(message)) {
    // Without a project context or a bound config the member's default stays.
    if (!engine::ProjectContext::HasInstance()) return;
    if (auto config = engine::ProjectContext::Instance().GetContainer().TryResolve<Orvik::Core::UI::CoreUIConfig>()) {
        m_lifeTime = config->NotificationLifeTimeSeconds;
    }
}

}  // namespace Orvik::Modules::Core::UI::MessageBoards
