/*
 * Centres a row in two passes over the children: the first sums widths and gaps, the second places
 * each child from the left edge.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine::ui {

void HorizontalLayoutGroup::Fields(FieldVisitor& v) { v.Field("spacing", spacing_); }

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    std::vector<RectTransform*> row;
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf() || object.IsDestroyRequested()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) row.push_back(rect);
    }
    // Needed before size() - 1, which would wrap around for an empty row.
    if (row.empty()) return;
    float total = spacing_ * static_cast<float>(row.size() - 1);
    for (auto* rect : row) total += rect->SizeDelta().x;
    float left = -total / 2.f;
    for (auto* rect : row) {
        const float width = rect->SizeDelta().x;
        const glm::vec2 pivot = rect->Pivot();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        // Widths 100 and 50 with spacing 10 total 160, so left starts at -80; with centred pivots
        // the children land at x -30 and 55.
        rect->SetAnchoredPosition({left + width * pivot.x, rect->AnchoredPosition().y});
        left += width + spacing_;
    }
}

}  // namespace engine::ui
