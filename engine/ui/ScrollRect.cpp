/*
 * Moves the content by adding the pointer's delta to its anchored position on the enabled axes.
 * Nothing is clamped, so content can be dragged past the view's edges; without content a drag does
 * nothing.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ScrollRect::Fields(FieldVisitor& v) {
    v.Field("content", content_);
    v.Field("horizontal", horizontal_);
    v.Field("vertical", vertical_);
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!content_) return;
    glm::vec2 position = content_->AnchoredPosition();
    if (horizontal_) position.x += eventData.delta.x;
    if (vertical_) position.y += eventData.delta.y;
    content_->SetAnchoredPosition(position);
}

}  // namespace engine::ui
