/*
 * A panel command built from a panel reference and shared data, which its Start applies one frame
 * after Execute.
 */
#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/PanelCommand.h"

#include "engine/di/Factory.h"

#include <memory>

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

// Hands new data to a shown panel.
class UpdatePanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<UpdatePanelCommand, engine::Ref<Orvik::Core::UI::UIPanel>,
                                           std::shared_ptr<Orvik::Core::UI::UIPanelData>> {};

    UpdatePanelCommand(engine::Ref<Orvik::Core::UI::UIPanel> panel, std::shared_ptr<Orvik::Core::UI::UIPanelData> data);

protected:
    void Start() override;

private:
    // Shared, not cloned, so changes made to the same object before Start runs also reach the
    // panel.
    std::shared_ptr<Orvik::Core::UI::UIPanelData> m_uiPanelData;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
