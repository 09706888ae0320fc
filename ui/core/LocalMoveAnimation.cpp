/*
 * Tweens a RectTransform between two anchored points fixed once in Awake: the placed position is
 * the shown end, and that point plus the offset is the hidden end. Show and Hide differ mainly in
 * which end they pass to MoveTo, and without a RectTransform neither moves anything.
 */
#include "ui/core/LocalMoveAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/motion/TweenManager.h"

void LocalMoveAnimation::Awake() {
    rectTransform_ = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (!rectTransform_) {
        engine::Log::Error("LocalMoveAnimation on '{}': the object has no RectTransform; it will not move", Name());
        return;
    }
    const glm::vec2 anchored = rectTransform_->AnchoredPosition();
    endPosition = {anchored, 0.f};
    // Placed at (100, 50) with an offset of (0, -200), the hidden end is (100, -150). A later
    // change to offset does not move it.
    beginPosition = {anchored + offset, 0.f};
}

void LocalMoveAnimation::Show() {
    BaseAnimation::Show();
    // Without this jump the slide starts from wherever the rect stands, so a rect still at its
    // placed position has no distance to travel.
    if (setInBegin && rectTransform_) rectTransform_->SetAnchoredPosition(glm::vec2(beginPosition));
    MoveTo(endPosition, ShowUiAnimationInfo());
}

void LocalMoveAnimation::Hide() {
    BaseAnimation::Hide();
    MoveTo(beginPosition, HideUiAnimationInfo());
}

void LocalMoveAnimation::MoveTo(const glm::vec3& position, const UiAnimationInfo& info) {
    if (!rectTransform_) return;
    engine::Ref<engine::ui::RectTransform> target = rectTransform_;
    engine::Tween tween = engine::TweenManager::To(
        [target] { return target ? target->AnchoredPosition() : glm::vec2(0.f); },
        [target](glm::vec2 p) {
            if (target) target->SetAnchoredPosition(p);
        },
        glm::vec2(position), DurationOf(info));
    SetInfo(tween, info);
}

void LocalMoveAnimation::Fields(engine::FieldVisitor& v) {
    BaseFields(v);
    v.Field("setInBegin", setInBegin);
    v.Field("offset", offset);
}
