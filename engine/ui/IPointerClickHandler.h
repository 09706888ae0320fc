#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by a component that wants OnPointerClick from the event system; it is sent to the object
// under the pointer or the nearest parent that has such a component.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
