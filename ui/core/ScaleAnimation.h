#pragma once

#include "engine/core/Ref.h"
#include "ui/core/BaseAnimation.h"

class LoopScaleButtonAnimation;

// Scales its object uniformly (unscaled time): to `endScale` on show, back to `beginScale` on
// hide. A button pulse on the same object waits for the scale-in and stops when the hide begins.
class ScaleAnimation : public BaseAnimation {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Show() override;
    void Hide() override;

    bool setInBegin = false;
    float beginScale = 0.f;
    float endScale = 1.f;

private:
    engine::Ref<LoopScaleButtonAnimation> loopScaleButtonAnimation_;
};
