#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by a component that wants OnEndDrag from the event system; it is sent to the object
// under the pointer or the nearest parent that has such a component.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
