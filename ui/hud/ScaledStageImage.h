#pragma once

#include "engine/core/Ref.h"
#include "gameplay/AnimationInfo.h"
#include "ui/hud/BaseStageImage.h"

namespace engine::ui {
class Image;
}

// A marker whose inner image grows to show progress: half size in play, full size done.
class ScaledStageImage : public BaseStageImage {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Fill() override;
    void HalfFill() override;
    // Sets the scale to 0 at once; a running grow is not stopped.
    void Reset() override;

    // Editor settings.
    engine::Ref<engine::ui::Image> filledImage;
    AnimationInfo halfFilledScaleAnimationInfo;
    float halfFilledScale = 0.5f;
    AnimationInfo filledScaleAnimationInfo;
    float filledScale = 1.f;

private:
    void ScaleTo(float scale, const AnimationInfo& info);

    bool isStateSet_ = false;
};
