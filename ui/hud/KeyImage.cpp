/*
 * Scales one key picture on request, starting from zero size. Awake sets that size, and each
 * ScaleTo replaces the running tween, found by the component's address used as its id.
 */
#include "ui/hud/KeyImage.h"

#include "engine/core/GameObject.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Image.h"
#include "gameplay/CurveField.h"

void KeyImage::Fields(engine::FieldVisitor& v) {
    v.Field("image", image);
    CurveField(v, "scaleAnimationInfo", scaleAnimationInfo);
}

void KeyImage::Awake() {
    // The first ScaleTo reads this zero as its start value, which makes the key grow in.
    if (image) image->GetTransform().SetLocalScale(glm::vec3(0.f));
}

void KeyImage::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void KeyImage::ScaleTo(float scale, float duration) {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (!image) return;
    engine::Ref<engine::Transform> target(&image->GetTransform());
    // Reads the scale the image has now, so a hide that interrupts a grow at 0.6 shrinks from 0.6
    // instead of jumping to 1 first.
    engine::TweenManager::To([target] { return target ? target->LocalScale() : glm::vec3(0.f); },
                             [target](glm::vec3 s) {
                                 if (target) target->SetLocalScale(s);
                             },
                             glm::vec3(scale), duration)
        .SetEase(scaleAnimationInfo)
        .SetLink(target.Token())
        .SetId(static_cast<const void*>(this));
}
