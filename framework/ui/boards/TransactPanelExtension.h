#pragma once

#include <functional>

namespace Orvik::Core::UI {
class UIManager;
}

namespace Orvik::TransactScreen::UI::Panels {

class TransactPanelExtension {
public:
    // Opens (isHideShadow) or closes the curtain: updates the shown one directly, else shows a
    // new one at once. onComplete runs delayComplete seconds later, whatever the animation does.
    static void SetTransactPanelOpen(Orvik::Core::UI::UIManager& uiManager, bool isHideShadow, bool isInstant,
                                     std::function<void()> onComplete = nullptr, float delayComplete = 1.f);
};

}  // namespace Orvik::TransactScreen::UI::Panels
