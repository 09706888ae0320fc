/*
 * Joins a control's own flag, its active state and its canvas groups into one answer, worked out
 * afresh on each call.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetGameObject());
}

void Selectable::SelectableFields(FieldVisitor& v) { v.Field("interactable", interactable_); }

}  // namespace engine::ui
