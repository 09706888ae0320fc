/*
 * Keeps the stored text, the shown text and the placeholder in step: both setters store the string
 * and call Refresh, and only SetText raises OnValueChanged.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void InputField::Fields(FieldVisitor& v) {
    SelectableFields(v);
    v.Field("text", text_);
    v.Field("textComponent", textComponent);
    v.Field("placeholder", placeholder);
}

void InputField::Awake() { Refresh(); }

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    focused_ = true;
}

void InputField::SetText(std::string text) {
    // Equal text raises nothing, so a listener that sets the same text again does not loop.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    // Raised after Refresh, so listeners find the display already updated.
    OnValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Refresh();
}

void InputField::DeactivateInputField() {
    focused_ = false;
    OnEndEdit.Raise(text_);
}

void InputField::Refresh() {
    if (auto* shown = textComponent.Get()) shown->SetText(text_);
    if (auto* hint = placeholder.Get()) hint->GetGameObject().SetActive(text_.empty());
}

}  // namespace engine::ui
