/*
 * Raises OnClick for a left click while interactable and drops other clicks silently.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    OnClick.Raise();
}

void Button::Fields(FieldVisitor& v) { SelectableFields(v); }

}  // namespace engine::ui
