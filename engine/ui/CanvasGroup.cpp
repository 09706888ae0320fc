/*
 * Folds the groups on an object and its parents into one alpha, interactable or raycast answer.
 * The three queries share one upward walk and differ in the callback: alpha multiplies through to
 * the end, while the two flags stop at the first false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
// Calls fn on every enabled group from `object` upwards, stopping after a group that ignores
// its parents or when fn returns false.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (auto* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!fn(*group)) return;
            // Only noted here and acted on after the loop, so the other enabled groups on the same
            // object still count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

// NaN is caught first because the comparisons inside clamp would let it through.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Groups at 0.5 and 0.4 give 0.2.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        result = g.Interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        result = g.BlocksRaycasts();
        return result;
    });
    return result;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", alpha_);
    v.Field("interactable", interactable_);
    v.Field("blocksRaycasts", blocksRaycasts_);
    v.Field("ignoreParentGroups", ignoreParentGroups_);
    // The visitor may have written alpha_ directly, so the setter's range is applied again.
    SetAlpha(alpha_);
}

}  // namespace engine::ui
