#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/motion/AnimationCurve.h"
#include "gameplay/CurveField.h"

// Timing of one tween: how long it runs and the curve that eases it.
struct AnimationInfo {
    float duration = 0.2f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

    void Fields(engine::FieldVisitor& v) {
        v.Field("duration", duration);
        CurveField(v, "curve", curve);
    }
};
