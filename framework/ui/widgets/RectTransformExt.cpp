/*
 * Changes a rect's pivot or anchors and then corrects the anchored position by the movement this
 * causes.
 */
#include "framework/ui/widgets/RectTransformExt.h"

#include "engine/ui/RectTransform.h"

namespace Orvik::Core::Ui::Scripts::Extensions {

void RectTransformExt::SetPivot(engine::ui::RectTransform* rectTransform, glm::vec2 pivot) {
    if (!rectTransform) return;
    const engine::ui::Rect rect = rectTransform->GetRect();
    const glm::vec2 old = rectTransform->Pivot();
    rectTransform->SetPivot(pivot);
    // At a fixed position, a new pivot moves the rect by its size times the pivot change. With a
    // width of 100 and pivot x going from 0 to 0.5, shift.x is 100 * (0 - 0.5) = -50, so the
    // anchored x grows by 50.
    const glm::vec2 shift{rect.width * (old.x - pivot.x), rect.height * (old.y - pivot.y)};
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() - shift);
}

void RectTransformExt::SetAnchor(engine::ui::RectTransform* rectTransform, glm::vec3 anchorMin, glm::vec3 anchorMax) {
    if (!rectTransform) return;
    const engine::ui::Rect before = rectTransform->WorldRect();
    const engine::ui::Rect local = rectTransform->GetRect();
    // Canvas units per anchored unit.
    const glm::vec2 scale{local.width != 0.f ? before.width / local.width : 1.f,
                          local.height != 0.f ? before.height / local.height : 1.f};
    rectTransform->SetAnchorMin({anchorMin.x, anchorMin.y});
    rectTransform->SetAnchorMax({anchorMax.x, anchorMax.y});
    const engine::ui::Rect after = rectTransform->WorldRect();
    // Back to where it was, measured by its lower left corner in canvas space.
    const glm::vec2 drift = (after.Min() - before.Min()) / glm::max(scale, glm::vec2(1e-6f));
    // A world width of 200 over a local width of 100 gives a scale of 2, so a corner that moved 30
    // is corrected by 15.
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() - drift);
}

}  // namespace Orvik::Core::Ui::Scripts::Extensions
