/*
 * Flips a flag on left clicks while interactable. The flag is stored before the event is raised,
 * so handlers already read the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/FieldVisitor.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    isOn_ = value;
    OnValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Fields(FieldVisitor& v) {
    SelectableFields(v);
    v.Field("isOn", isOn_);
}

}  // namespace engine::ui
