#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"
#include "ui/core/UiAnimationInfo.h"

#include <vector>

// A show and hide animation on a UI object of a screen or popup. The kinds start their tweens
// on Show and Hide; `useShow` and `useHide` decide whether the base activates the object and
// kills running tweens, and the times the owner waits for. Its tweens are tagged with itself.
class BaseAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    virtual void Show();
    virtual void Hide();

    const UiAnimationInfo& ShowUiAnimationInfo() const { return showUiAnimationInfo; }
    const UiAnimationInfo& HideUiAnimationInfo() const { return useAsShow ? showUiAnimationInfo : hideUiAnimationInfo; }
    // What an owner waits for: delay plus duration when used, else 0.
    float ShowTime() const;
    float HideTime() const;

    // Gives the tween the info's delay and easing curve and tags it with this component.
    void SetInfo(engine::Tween& tween, const UiAnimationInfo& info);
    // The tween's length: the info's duration, never negative.
    static float DurationOf(const UiAnimationInfo& info);
    // Kills every tween tagged with this component.
    void KillTweens();

    // Starts every listed animation's show (or hide) and returns the longest time to wait for;
    // empty entries are skipped.
    static float ShowAll(const std::vector<engine::Ref<BaseAnimation>>& animations);
    static float HideAll(const std::vector<engine::Ref<BaseAnimation>>& animations);

    bool useShow = true;
    UiAnimationInfo showUiAnimationInfo;
    bool useHide = true;
    bool useAsShow = false;
    UiAnimationInfo hideUiAnimationInfo;

protected:
    void BaseFields(engine::FieldVisitor& v);
};
