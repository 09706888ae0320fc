/*
 * Arranges children by writing their RectTransforms: each is pinned to the parent's top left
 * corner, then offset by its column and row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::Fields(FieldVisitor& v) {
    v.Field("cellSize", cellSize_);
    v.Field("paddingTop", paddingTop_);
    v.Field("spacing", spacing_);
    v.Field("paddingLeft", paddingLeft_);
    v.Field("constraintCount", constraintCount_);
    // The visitor works on the member itself, bypassing the setter, so a negative count is brought
    // to 0 here.
    SetConstraintCount(constraintCount_);
}

void GridLayoutGroup::SetLayout() {
    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        // Skipped children do not advance index, so they leave no gap.
        if (!object.ActiveSelf() || object.IsDestroyRequested()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect) continue;
        rect->SetAnchorMin({0.f, 1.f});
        rect->SetAnchorMax({0.f, 1.f});
        rect->SetPivot({0.f, 1.f});
        rect->SetSizeDelta(cellSize_);
        const int column = constraintCount_ > 0 ? index % constraintCount_ : index;
        const int row = constraintCount_ > 0 ? index / constraintCount_ : 0;
        // Y grows upwards, so rows go negative. With 3 columns, 100 x 100 cells, spacing 10 and no
        // padding, index 4 is column 1, row 1, at (110, -110).
        rect->SetAnchoredPosition({static_cast<float>(paddingLeft_) + float(column) * (cellSize_.x + spacing_),
                                   -static_cast<float>(paddingTop_) - float(row) * (cellSize_.y + spacing_)});
        ++index;
    }
}

}  // namespace engine::ui
