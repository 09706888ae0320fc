#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace engine::ui {

class RectTransform;

// A scroll view without inertia: dragging on it (or forwarding drags to it) moves its content
// by the pointer's movement along the axes it scrolls.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void Fields(FieldVisitor& visitor) override;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    bool IsDragging() const { return dragging_; }

private:
    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = false;
    bool dragging_ = false;
};

}  // namespace engine::ui
