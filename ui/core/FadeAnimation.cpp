/*
 * Collects the graphics on its object in Awake, then starts one alpha tween per graphic on each
 * show or hide.
 */
#include "ui/core/FadeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/motion/TweenManager.h"

void FadeAnimation::Awake() {
    // Keeps a repeated Awake from listing graphics twice.
    graphics_.clear();
    for (auto* graphic : GetGameObject().GetComponents<engine::ui::Graphic>()) graphics_.emplace_back(graphic);
}

void FadeAnimation::Show() {
    BaseAnimation::Show();
    if (setInBegin) {
        for (auto& graphic : graphics_) {
            if (graphic) graphic->SetAlpha(beginAlpha);
        }
    }
    // Without `setInBegin`, the fade starts from whatever alpha each graphic has now.
    FadeTo(endAlpha, ShowUiAnimationInfo());
}

void FadeAnimation::Hide() {
    BaseAnimation::Hide();
    FadeTo(beginAlpha, HideUiAnimationInfo());
}

void FadeAnimation::FadeTo(float alpha, const UiAnimationInfo& info) {
    for (auto& graphic : graphics_) {
        if (!graphic) continue;
        // The lambdas hold their own Ref, so a graphic destroyed during the fade reads as 0 and is
        // no longer written.
        engine::Ref<engine::ui::Graphic> target = graphic;
        engine::Tween tween = engine::TweenManager::To(
            [target] { return target ? target->Color().a : 0.f; },
            [target](float a) {
                if (target) target->SetAlpha(a);
            },
            alpha, DurationOf(info));
        tween.SetUpdate(true);
        SetInfo(tween, info);
    }
}

void FadeAnimation::Fields(engine::FieldVisitor& v) {
    BaseFields(v);
    v.Field("setInBegin", setInBegin);
    v.Field("beginAlpha", beginAlpha);
    v.Field("endAlpha", endAlpha);
}
