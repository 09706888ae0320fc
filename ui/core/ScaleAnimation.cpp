/*
 * Tweens the object's uniform scale for show and hide, and takes turns with a
 * LoopScaleButtonAnimation on the same object because both write the same local scale. Awake holds
 * the pulse back, the completed show tween starts it, and Hide stops it before shrinking.
 */
#include "ui/core/ScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/motion/TweenManager.h"
#include "ui/core/LoopScaleButtonAnimation.h"

void ScaleAnimation::Awake() {
    loopScaleButtonAnimation_ = GetGameObject().GetComponent<LoopScaleButtonAnimation>();
    // The pulse's own Awake already holds back when it finds this component, so this matters only
    // for a pulse started earlier by a direct call.
    if (loopScaleButtonAnimation_) loopScaleButtonAnimation_->StopAnimation();
}

void ScaleAnimation::Show() {
    BaseAnimation::Show();
    engine::Ref<engine::Transform> target(&GetTransform());
    if (setInBegin) GetTransform().SetLocalScale(glm::vec3(beginScale));
    const UiAnimationInfo& info = ShowUiAnimationInfo();
    // The getter reads only x, so a scale of (1, 2, 1) counts as 1 and becomes uniform with the
    // first write.
    engine::Tween tween = engine::TweenManager::To(
        [target] { return target ? target->LocalScale().x : 1.f; },
        [target](float s) {
            if (target) target->SetLocalScale(glm::vec3(s));
        },
        endScale, DurationOf(info));
    tween.SetUpdate(true);
    SetInfo(tween, info);
    engine::Ref<LoopScaleButtonAnimation> pulse = loopScaleButtonAnimation_;
    tween.OnComplete([pulse] {
        if (pulse) pulse->StartAnimation();
    });
}

void ScaleAnimation::Hide() {
    BaseAnimation::Hide();
    // A pulse left running would keep writing the scale that the hide tween is shrinking.
    if (loopScaleButtonAnimation_) loopScaleButtonAnimation_->StopAnimation();
    engine::Ref<engine::Transform> target(&GetTransform());
    const UiAnimationInfo& info = HideUiAnimationInfo();
    engine::Tween tween = engine::TweenManager::To(
        [target] { return target ? target->LocalScale().x : 1.f; },
        [target](float s) {
            if (target) target->SetLocalScale(glm::vec3(s));
        },
        beginScale, DurationOf(info));
    tween.SetUpdate(true);
    SetInfo(tween, info);
}

void ScaleAnimation::Fields(engine::FieldVisitor& v) {
    BaseFields(v);
    v.Field("setInBegin", setInBegin);
    v.Field("beginScale", beginScale);
    v.Field("endScale", endScale);
}
