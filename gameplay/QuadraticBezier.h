#pragma once

#include <glm/glm.hpp>

// The three-point curve of a shot, shared by the ball's flight and the aim preview.
class QuadraticBezier {
public:
    // Samples a ground length uses at most; a smaller step is refused with a logged error.
    static constexpr int kMaxSamples = 100000;

    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2, t not clamped.
    static glm::vec3 GetPositionByTime(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float time);

    // Length of the curve's shadow on the ground (x and z only) as a polyline through the points
    // at t = step, 2 step, ... while the running float sum of the steps stays at or below 1; the
    // piece from the last sample to t = 1 is not counted. 0 for a step above 1. A step that is not
    // positive, or so small that it would take more than kMaxSamples samples, gives 0 and an error.
    static float GroundLength(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float timeStep);
};
