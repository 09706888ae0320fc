/*
 * Evaluates a three-point curve and measures its ground shadow by adding up straight pieces
 * between evenly stepped samples.
 */
#include "gameplay/QuadraticBezier.h"

#include "engine/core/Log.h"

#include <cmath>

glm::vec3 QuadraticBezier::GetPositionByTime(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                             float time) {
    const float u = 1.f - time;
    return u * u * p0 + 2.f * u * time * p1 + time * time * p2;
}

float QuadraticBezier::GroundLength(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float timeStep) {
    if (timeStep > 1.f) return 0.f;
    // Written as a negation so that NaN, which fails every comparison, is refused here too.
    if (!(timeStep > 0.f) || !std::isfinite(timeStep) || 1.f / timeStep > float(kMaxSamples)) {
        engine::Log::Error("Curve length: step {} of the curve parameter is not usable (it must lie in 1/{}..1)",
                           timeStep, kMaxSamples);
        return 0.f;
    }
    glm::vec3 previous = p0;
    float sum = 0.f;
    // A step of 0.4 samples 0.4 and 0.8, then stops at 1.2.
    for (float t = timeStep; t <= 1.f; t += timeStep) {
        const glm::vec3 point = GetPositionByTime(p0, p1, p2, t);
        sum += glm::length(glm::vec2(point.x - previous.x, point.z - previous.z));
        previous = point;
    }
    return sum;
}
