/*
 * Shows progress by tweening the scale of an inner image. Fill and HalfFill choose a target size
 * and its timing, and both go through ScaleTo, while Reset sets zero directly. All three set
 * isStateSet_, which tells a late Awake that the marker already has a state to keep.
 */
#include "ui/hud/ScaledStageImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Image.h"

void ScaledStageImage::Fields(engine::FieldVisitor& v) {
    v.Field("filledImage", filledImage);
    v.Field("halfFilledScaleAnimationInfo", halfFilledScaleAnimationInfo);
    v.Field("halfFilledScale", halfFilledScale);
    v.Field("filledScaleAnimationInfo", filledScaleAnimationInfo);
    v.Field("filledScale", filledScale);
}

void ScaledStageImage::Awake() {
    // A marker made under a hidden bar wakes only when the bar shows; what it was told by then stays.
    if (!isStateSet_) Reset();
}

void ScaledStageImage::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void ScaledStageImage::Fill() {
    // Set even when there is no image to scale, so Awake leaves the marker's state alone.
    isStateSet_ = true;
    ScaleTo(filledScale, filledScaleAnimationInfo);
}

void ScaledStageImage::HalfFill() {
    isStateSet_ = true;
    ScaleTo(halfFilledScale, halfFilledScaleAnimationInfo);
}

void ScaledStageImage::Reset() {
    isStateSet_ = true;
    if (filledImage) filledImage->GetTransform().SetLocalScale(glm::vec3(0.f));
}

void ScaledStageImage::ScaleTo(float scale, const AnimationInfo& info) {
    // Ends the earlier grow so that two tweens never write the same scale. If Fill arrives while
    // HalfFill has reached 0.3 on its way to 0.5, the new tween runs from 0.3 to 1.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (!filledImage) return;
    engine::Ref<engine::Transform> target(&filledImage->GetTransform());
    engine::TweenManager::To([target] { return target ? target->LocalScale() : glm::vec3(0.f); },
                             [target](glm::vec3 s) {
                                 if (target) target->SetLocalScale(s);
                             },
                             glm::vec3(scale), info.duration)
        .SetEase(info.curve)
        .SetLink(target.Token())
        .SetId(static_cast<const void*>(this));
}
