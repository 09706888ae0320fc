#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::Fields(FieldVisitor& v) {
    v.Field("cellSize", cellSize_);
    v.Field("paddingTop", paddingTop_);
    v.Field("spacing", spacing_);
}

void GridLayoutGroup::SetLayout() {
    float left = 0.f;
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf() || object.IsDestroyRequested()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect) continue;
        rect->SetAnchorMin({0.f, 1.f});
        rect->SetAnchorMax({0.f, 1.f});
        rect->SetPivot({0.f, 1.f});
        rect->SetSizeDelta(cellSize_);
        rect->SetAnchoredPosition({left, -static_cast<float>(paddingTop_)});
        left += cellSize_.x + spacing_;
    }
}

}  // namespace engine::ui
