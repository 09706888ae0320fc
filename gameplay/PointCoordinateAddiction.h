#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/motion/AnimationCurve.h"

// How far one coordinate of a control point moves for a drag of a given strength (0 to 1).
struct PointCoordinateAddiction {
    float maxOffset = 3.f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

    float GetOffsetByForce(float coefficient) const { return curve.Evaluate(coefficient) * maxOffset; }

    void Fields(engine::FieldVisitor& v);
};
