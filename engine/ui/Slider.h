#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"

namespace engine::ui {

// A value between a minimum and a maximum, set in code or by pressing and dragging along the
// slider's rect. The value is always kept inside the range (whichever way round the ends
// are given) and rounded when whole numbers are asked for. OnValueChanged is raised only
// when the value really changes.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; }

    float Value() const { return value_; }
    // NaN is refused with an error (the value stays).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum; 0 when both ends are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    Event<float> OnValueChanged;

private:
    float Constrain(float value) const;
    void Apply(float value, bool notify);
    void SetFromPointer(const PointerEventData& eventData);

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0.f;
};

}  // namespace engine::ui
