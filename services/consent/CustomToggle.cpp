/*
 * Runs a switch whose knob slides between two positions. OnEnable works out the positions, and
 * Start then applies the stored state through SetIsOn, the same path a click takes.
 */
#include "services/consent/CustomToggle.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"

namespace GDPR {

void CustomToggle::Fields(engine::FieldVisitor& v) {
    v.Field("rectTransform", rectTransform);
    v.Field("checkMark", checkMark);
    v.Field("background", background);
    v.Field("enabledSprite", enabledSprite);
    v.Field("disabledSprite", disabledSprite);
    v.Field("isOn", isOn);
}

void CustomToggle::OnEnable() {
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const engine::ui::Rect area = rect ? rect->GetRect() : engine::ui::Rect{};
    // The knob travels this far to either side: a width of 100 and a height of 40 give 30, so on
    // is x 30 and off is x -30. Its own y is kept.
    targetPosition = (area.width - area.height) * 0.5f;
    float knobY = 0.f;
    if (checkMark) {
        if (auto* knob = checkMark->GetGameObject().GetComponent<engine::ui::RectTransform>())
            knobY = knob->AnchoredPosition().y;
    }
    enabledPosition = {targetPosition, knobY};
    disabledPosition = {-targetPosition, knobY};
}

// Listeners subscribed by now also hear the initial value, though nothing was clicked.
void CustomToggle::Start() { SetIsOn(isOn); }

void CustomToggle::OnPointerClick(engine::ui::PointerEventData&) { SetIsOn(!isOn); }

void CustomToggle::SetIsOn(bool value) {
    isOn = value;
    onValueChanged.Raise(value);
    if (checkMark) {
        if (auto* knob = checkMark->GetGameObject().GetComponent<engine::ui::RectTransform>())
            knob->SetAnchoredPosition(value ? enabledPosition : disabledPosition);
    }
    if (background) background->SetSprite(value ? enabledSprite : disabledSprite);
}

}  // namespace GDPR
