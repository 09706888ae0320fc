/*
 * Holds the option list and the chosen index and writes the matching text into the caption. Clicks
 * go through SetValue, the one path that raises OnValueChanged; the others refresh the caption
 * silently.
 */
#include "engine/ui/Dropdown.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::Fields(FieldVisitor& v) {
    SelectableFields(v);
    v.Field("options", options_);
    v.Field("value", value_);
    v.Field("captionText", captionText);
}

void Dropdown::Awake() {
    // Fields does not check the range of value_, so it is clamped before Refresh indexes with it.
    value_ = Clamp(value_);
    Refresh();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable() || options_.empty()) return;
    // With three options, index 2 steps to 3 % 3 = 0.
    SetValue((value_ + 1) % static_cast<int>(options_.size()));
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = -1;
    Refresh();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // The first options added to an empty list select index 0.
    if (value_ < 0 && !options_.empty()) value_ = 0;
    Refresh();
}

int Dropdown::Clamp(int value) const {
    if (options_.empty()) return -1;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    Refresh();
    // Raised last, so listeners find the new index and caption already in place.
    OnValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    Refresh();
}

void Dropdown::Refresh() {
    if (auto* caption = captionText.Get()) caption->SetText(value_ >= 0 ? options_[value_] : std::string());
}

}  // namespace engine::ui
