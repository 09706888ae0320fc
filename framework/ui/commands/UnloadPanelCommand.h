#pragma once

#include "framework/ui/commands/PanelCommand.h"

#include "engine/di/Factory.h"

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

// De-initializes a panel, takes it off its layer and destroys it (and the layer once empty).
class UnloadPanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<UnloadPanelCommand, engine::Ref<Orvik::Core::UI::UIPanel>> {};

    explicit UnloadPanelCommand(engine::Ref<Orvik::Core::UI::UIPanel> panel);

protected:
    void Start() override;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
