/*
 * Builds an alpha tween from a getter and a setter that capture a reference to the canvas group
 * and check it on each call, so a group that has gone reads as 0 and ignores writes.
 */
#include "framework/ui/widgets/CanvasGroupTween.h"

#include "engine/motion/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvik::Core::Ui::Scripts::Extensions {

engine::Tween CanvasGroupTween::DoAlpha(engine::ui::CanvasGroup& canvasGroup, float endValue, float duration) {
    engine::Ref<engine::ui::CanvasGroup> group(&canvasGroup);
    engine::Tween tween = engine::TweenManager::To([group] { return group ? group->Alpha() : 0.f; },
                                                   [group](float alpha) {
                                                       if (auto* g = group.Get()) g->SetAlpha(alpha);
                                                   },
                                                   endValue, duration);
    // The group's address identifies what this tween works on.
    tween.SetTarget(&canvasGroup);
    return tween;
}

}  // namespace Orvik::Core::Ui::Scripts::Extensions
