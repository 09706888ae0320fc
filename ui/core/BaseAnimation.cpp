/*
 * Gives the UI animations their shared timing, tween setup and cleanup. Derived kinds start tweens
 * and pass them through SetInfo, which tags them with the component so that KillTweens can find
 * them on hide or destruction. ShowAll and HideAll run a whole list and tell the owner how long to
 * wait.
 */
#include "ui/core/BaseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/motion/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Negative or not-a-number times count as none.
float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f; }
}  // namespace

float BaseAnimation::DurationOf(const UiAnimationInfo& info) { return NonNegative(info.duration); }

float BaseAnimation::ShowTime() const {
    if (!useShow) return 0.f;
    const UiAnimationInfo& info = ShowUiAnimationInfo();
    return NonNegative(info.delay) + NonNegative(info.duration);
}

float BaseAnimation::HideTime() const {
    if (!useHide) return 0.f;
    // With `useAsShow` set, this is the show info, so hiding takes as long as showing.
    const UiAnimationInfo& info = HideUiAnimationInfo();
    return NonNegative(info.delay) + NonNegative(info.duration);
}

void BaseAnimation::SetInfo(engine::Tween& tween, const UiAnimationInfo& info) {
    tween.SetDelay(NonNegative(info.delay));
    // A curve without keys would hold the tween at its start value.
    if (info.curve.Empty()) tween.SetEase(engine::Ease::Linear);
    else tween.SetEase(info.curve);
    // Without this tag KillTweens would miss the tween, and it would outlive the component.
    tween.SetTarget(engine::Ref<BaseAnimation>(this));
}

void BaseAnimation::KillTweens() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void BaseAnimation::Show() {
    if (useShow) GetGameObject().SetActive(true);
}

void BaseAnimation::Hide() {
    // Derived kinds call this before starting their hide tween; called afterwards, it would kill
    // that one too.
    if (useHide) KillTweens();
}

void BaseAnimation::OnDestroy() { KillTweens(); }

void BaseAnimation::BaseFields(engine::FieldVisitor& v) {
    v.Field("useShow", useShow);
    v.Field("showUiAnimationInfo", showUiAnimationInfo);
    v.Field("useHide", useHide);
    v.Field("useAsShow", useAsShow);
    v.Field("hideUiAnimationInfo", hideUiAnimationInfo);
}

void BaseAnimation::Fields(engine::FieldVisitor& v) { BaseFields(v); }

float BaseAnimation::ShowAll(const std::vector<engine::Ref<BaseAnimation>>& animations) {
    float longest = 0.f;
    for (auto& animation : animations) {
        if (!animation) continue;
        // The animations run side by side, so the wait is the longest and not the sum: 0.2 + 0.5
        // and 0.4 seconds give 0.7.
        longest = std::max(longest, animation->ShowTime());
        animation->Show();
    }
    return longest;
}

float BaseAnimation::HideAll(const std::vector<engine::Ref<BaseAnimation>>& animations) {
    float longest = 0.f;
    for (auto& animation : animations) {
        if (!animation) continue;
        longest = std::max(longest, animation->HideTime());
        animation->Hide();
    }
    return longest;
}
