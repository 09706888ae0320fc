#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by a component that wants OnPointerDown from the event system; it is sent to the object
// under the pointer or the nearest parent that has such a component.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
