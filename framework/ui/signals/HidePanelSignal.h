#pragma once

namespace Orvik::Core::UI {
class UIPanel;
}

namespace Orvik::Modules::Core::Ui::Scripts::Signals {

// Fired by a panel when its hide starts.
struct HidePanelSignal {
    Orvik::Core::UI::UIPanel* Panel = nullptr;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Signals
