#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"

namespace engine::ui {
class Image;
}

// One key slot of the HUD's key bar: its image grows in when the bar shows.
class KeyImage : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Scales the image to `scale` over `duration` with the slot's curve.
    void ScaleTo(float scale, float duration);

    // Editor settings.
    engine::Ref<engine::ui::Image> image;
    engine::AnimationCurve scaleAnimationInfo = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
};
