/*
 * Offers one call that drives the curtain whether or not it is already up, with an optional timed
 * callback.
 */
#include "framework/ui/boards/TransactPanelExtension.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/boards/TransactData.h"
#include "framework/ui/boards/TransactPanel.h"

#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"

namespace Orvik::TransactScreen::UI::Panels {

void TransactPanelExtension::SetTransactPanelOpen(Orvik::Core::UI::UIManager& uiManager, bool isHideShadow,
                                                  bool isInstant, std::function<void()> onComplete, float delayComplete) {
    auto data = std::make_shared<TransactData>(isHideShadow, isInstant);
    // A curtain already up gets its data through UpdatePanel, which fires the animator triggers;
    // otherwise the manager shows the panel with the same data.
    if (uiManager.IsShow<TransactPanel>()) {
        if (auto* curtain = uiManager.TryGetPanel<TransactPanel>()) curtain->UpdatePanel(data);
    } else {
        uiManager.ShowPanel<TransactPanel>(data, nullptr, nullptr, true);
    }
    // The delay counts from this call, not from the animation's end, so with the default 1 s a
    // longer animation is still playing when the callback runs. An empty callback schedules
    // nothing.
    if (onComplete) engine::TweenManager::DelayedCall(delayComplete, std::move(onComplete), false);
}

}  // namespace Orvik::TransactScreen::UI::Panels
