#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per second); an infinite
// tangent on either side of a segment makes it a step.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

}  // namespace engine
