#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises OnClick when clicked through the event system while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    void Fields(FieldVisitor& visitor) override;
    void OnPointerClick(PointerEventData& eventData) override;

    Event<> OnClick;
};

}  // namespace engine::ui
