#pragma once

#include "engine/data/FieldVisitor.h"

#include <glm/glm.hpp>

// A shot: the second and third control points of a quadratic Bezier, relative to the ball, and
// the height added at the curve's end. The first control point is the ball itself.
struct BezieCurve {
    glm::vec3 offsetForSecond{0.f};
    glm::vec3 offsetForThird{0.f};
    float yOffsetEnd = 0.f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("offsetForSecond", offsetForSecond);
        v.Field("offsetForThird", offsetForThird);
        v.Field("yOffsetEnd", yOffsetEnd);
    }
};
