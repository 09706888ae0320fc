/*
 * Forwards clicks of the button on its own object to the shared event until destroyed; without a
 * button it only logs a warning.
 */
#include "gameplay/ButtonTaptic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void ButtonTaptic::Awake() {
    auto* button = GetGameObject().GetComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::Warning("{}: ButtonTaptic needs a button on its object", Name());
        return;
    }
    click_ = button->OnClick.Subscribe([] { OnAnyButtonClick.Raise(); });
}

void ButtonTaptic::OnDestroy() { click_ = {}; }
