/*
 * Gives drawn UI elements their rect, their own material, a visibility test and a pointer hit
 * test. The hit test starts from visibility, then narrows by control state, own rect, masks above
 * and finally canvas groups; one failed check lets the pointer through.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

void Graphic::Awake() {
    // Added only when missing, so an existing rect keeps its layout.
    if (!GetRectTransform()) GetGameObject().AddComponent<RectTransform>();
}

Material* Graphic::GetMaterial() {
    // Once made, the copy is kept, so materialPath_ no longer matters after the first call.
    if (material_) return material_.get();
    const Material* shared = materialPath_.empty() ? nullptr : Resources::Load<Material>(materialPath_);
    // An empty path and a load that returns null both end in the default UI material.
    if (shared) {
        material_ = shared->Clone();
    } else {
        material_ = std::make_shared<Material>();
        material_->SetName("UI Default");
        material_->SetShader("UI/Default");
    }
    return material_.get();
}

RectTransform* Graphic::GetRectTransform() const { return GetGameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsVisibleOnCanvas() const {
    if (!IsActiveAndEnabled()) return false;
    bool anyCanvas = false;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        for (auto* canvas : t->GetGameObject().GetComponents<Canvas>()) {
            // One disabled canvas at any level hides the graphic, even if a nearer one is enabled.
            if (!canvas->Enabled()) return false;
            anyCanvas = true;
        }
    }
    // A graphic with no canvas on or above it is not visible.
    return anyCanvas;
}

bool Graphic::IsRaycastHit(const glm::vec2& point) const {
    if (!raycastTarget_ || !IsVisibleOnCanvas()) return false;
    // A control switched off (a folded fan-out button, say) lets the pointer through to what lies
    // below; one that is only not interactable still blocks it.
    if (const auto* control = GetGameObject().GetComponent<Selectable>(); control && !control->Enabled()) return false;
    const RectTransform* rect = GetRectTransform();
    if (!rect || !rect->WorldRect().Contains(point)) return false;
    // What a mask above clips away is not there for the pointer either (a pager's other pages).
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        const GameObject& above = t->GetGameObject();
        const auto* mask = above.GetComponent<Mask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        const auto* clip = above.GetComponent<RectTransform>();
        if (clip && !clip->WorldRect().Contains(point)) return false;
    }
    return CanvasGroup::EffectiveBlocksRaycasts(GetGameObject());
}

void Graphic::GraphicFields(FieldVisitor& v) {
    v.Field("color", color_);
    v.Field("raycastTarget", raycastTarget_);
    v.Field("material", materialPath_);
}

}  // namespace engine::ui
