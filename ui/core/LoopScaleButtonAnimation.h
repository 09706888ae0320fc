#pragma once

#include "engine/core/Component.h"
#include "gameplay/AnimationInfo.h"

// An endless pulse for a button (game time): after `delay`, up to `endScale` and back to
// `beginScale`, again and again. Its tweens are tagged with itself.
class LoopScaleButtonAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    // Starts by itself when `beginOnStart` is set, unless a ScaleAnimation on the same object
    // holds it back until its scale-in ends.
    void Awake() override;
    void OnDestroy() override;

    void StartAnimation();
    void StopAnimation();
    bool IsPulsing() const { return pulsing_; }

    bool beginOnStart = true;
    float beginScale = 1.f;
    float endScale = 1.2f;
    AnimationInfo animationInfo;
    float delay = 0.3f;

private:
    void Cycle();

    bool pulsing_ = false;
};
