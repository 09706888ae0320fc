/*
 * Keeps a value inside a range and turns pointer positions into values. A press or drag becomes a
 * fraction of the rect's length, then a value, and ends in Apply, which constrains, compares,
 * stores and perhaps notifies. Setters of the range and of whole numbers pass the current value
 * through Apply again, so changing a limit can itself raise OnValueChanged. Awake and Fields
 * constrain without raising it.
 */
#include "engine/ui/Slider.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Slider::Awake() { value_ = Constrain(value_); }

float Slider::Constrain(float value) const {
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers_) {
        v = std::round(v);
        // Rounding may step outside a range narrower than one whole number.
        if (v < lo) v = std::ceil(lo);
        if (v > hi) v = std::floor(hi);
        // With a range of 0.2 to 0.8 no whole number fits: 0.6 rounds to 1, is floored to 0, and
        // ends at 0.2. Staying in range wins over being whole.
        if (v < lo) v = lo;
    }
    return v;
}

void Slider::Apply(float value, bool notify) {
    // NaN never equals itself, so the equality test below could not stop it.
    if (std::isnan(value)) {
        Log::Error("Slider '{}': value NaN refused", Name());
        return;
    }
    const float next = Constrain(value);
    // The comparison uses the constrained value, so asking for 5 while already at a maximum of 1
    // raises nothing.
    if (next == value_) return;
    value_ = next;
    if (notify) OnValueChanged.Raise(value_);
}

void Slider::SetValue(float value) { Apply(value, true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) return Log::Error("Slider '{}': minimum NaN refused", Name());
    minValue_ = value;
    Apply(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) return Log::Error("Slider '{}': maximum NaN refused", Name());
    maxValue_ = value;
    Apply(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Apply(value_, true);
}

float Slider::NormalizedValue() const {
    // The span is negative when the ends are reversed, and the division still works: from 10 to 0,
    // a value of 7.5 gives -2.5 / -10 = 0.25.
    const float span = maxValue_ - minValue_;
    if (std::fabs(span) < 1e-12f) return 0.f;
    return std::clamp((value_ - minValue_) / span, 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return Log::Error("Slider '{}': normalized value NaN refused", Name());
    const float t = std::clamp(normalized, 0.f, 1.f);
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->WorldRect();
    const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0.f) return;
    float t = horizontal ? (eventData.position.x - r.x) / length : (eventData.position.y - r.y) / length;
    // The fraction was measured from the rect's x or y origin; these two directions start at the
    // opposite end, so 0.25 becomes 0.75.
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::Fields(FieldVisitor& v) {
    SelectableFields(v);
    v.Field("minValue", minValue_);
    v.Field("maxValue", maxValue_);
    v.Field("wholeNumbers", wholeNumbers_);
    v.Field("direction", direction_, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    v.Field("value", value_);
    // The visitor can write the members directly, past the setters' NaN checks, so NaN is replaced
    // here before Constrain uses the limits.
    if (std::isnan(minValue_)) minValue_ = 0.f;
    if (std::isnan(maxValue_)) maxValue_ = 1.f;
    if (std::isnan(value_)) value_ = minValue_;
    value_ = Constrain(value_);
}

}  // namespace engine::ui
