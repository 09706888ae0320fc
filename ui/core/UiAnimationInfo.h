#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/motion/AnimationCurve.h"
#include "gameplay/CurveField.h"

// Timing of one show or hide of a UI animation.
struct UiAnimationInfo {
    float delay = 0.f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float duration = 0.2f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("delay", delay);
        CurveField(v, "curve", curve);
        v.Field("duration", duration);
    }
};
