#include "engine/ui/Graphic.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() {
    if (!GetRectTransform()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::GetRectTransform() const { return GetGameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsVisibleOnCanvas() const {
    if (!IsActiveAndEnabled()) return false;
    bool anyCanvas = false;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        for (auto* canvas : t->GetGameObject().GetComponents<Canvas>()) {
            if (!canvas->Enabled()) return false;
            anyCanvas = true;
        }
    }
    return anyCanvas;
}

bool Graphic::IsRaycastHit(const glm::vec2& point) const {
    if (!raycastTarget_ || !IsVisibleOnCanvas()) return false;
    const RectTransform* rect = GetRectTransform();
    if (!rect || !rect->WorldRect().Contains(point)) return false;
    return CanvasGroup::EffectiveBlocksRaycasts(GetGameObject());
}

void Graphic::GraphicFields(FieldVisitor& v) {
    v.Field("color", color_);
    v.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine::ui
