#pragma once

#include <memory>

namespace Orvik::Core::UI {
class UIPanel;
}
namespace Orvik::Modules::Core::Ui::Scripts::Commands {
class HidePanelCommand;
}

namespace Orvik::Modules::Core::Ui::Scripts::Signals {

// Fired by the panel manager when it starts hiding a registered panel; a listener may cancel
// the hide through Command.
struct StartHidePanelSignal {
    Orvik::Core::UI::UIPanel* Panel = nullptr;
    std::shared_ptr<Commands::HidePanelCommand> Command;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Signals
