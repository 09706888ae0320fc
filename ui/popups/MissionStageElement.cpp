/*
 * Shows a pip's state by the scale of its image. Awake takes the image's own scale as the half
 * size and 1 as the full size, and Fill tweens the image to the size asked for.
 */
#include "ui/popups/MissionStageElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Image.h"

void MissionStageElement::Fields(engine::FieldVisitor& v) {
    v.Field("animationTime", animationTime);
    v.Field("stageImage", stageImage);
}

void MissionStageElement::Awake() {
    // This must read the scale before the first Fill changes it, or the half size would be taken
    // from an altered image.
    if (auto* image = stageImage.Get()) beginScale = image->GetTransform().LocalScale().x;
    endScale = 1.f;
}

void MissionStageElement::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void MissionStageElement::Fill(FillType type, bool isImmediately) {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // Recorded before the image test, so Filled() answers even for a pip without an image.
    filled_ = type;
    engine::ui::Image* image = stageImage.Get();
    if (!image) return;
    // With an image authored at 0.6, None gives 0, Half 0.6 and Full 1.
    const float target = type == FillType::None ? 0.f : (type == FillType::Half ? beginScale : endScale);
    engine::Ref<engine::ui::Image> pip(image);
    engine::Tween tween = engine::TweenManager::To([pip] { return pip ? pip->GetTransform().LocalScale().x : 0.f; },
                                                   [pip](float s) {
                                                       if (pip) pip->GetTransform().SetLocalScale(glm::vec3(s, s, s));
                                                   },
                                                   target, animationTime);
    tween.SetId(static_cast<const void*>(this)).SetLink(LifeToken());
    if (isImmediately) tween.Complete();
}
