#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off switch flipped by a click while interactable. OnValueChanged is raised only when
// the value really changes.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Fields(FieldVisitor& visitor) override;
    void OnPointerClick(PointerEventData& eventData) override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    Event<bool> OnValueChanged;

private:
    bool isOn_ = true;
};

}  // namespace engine::ui
