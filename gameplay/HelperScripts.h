#pragma once

#include <glm/glm.hpp>

#include <vector>

// The n-point Bezier curve of the coin flight and the level map, in Bernstein form.
class HelperScripts {
public:
    static constexpr int kMaxBezierPoints = 12;

    // The binomial rows are fixed numbers built on first use; kept for the callers that prepare
    // them at start. Calling it again changes nothing.
    static void InitBezier();

    // Row k (0 to 11): C(k, 0) ... C(k, k).
    static const std::vector<int>& BinomicalCoefficients(int k);

    // The curve's point at `time` (clamped to 1 from above only). An empty list gives the zero
    // vector; more than kMaxBezierPoints points are refused with a logged error and give the
    // last point.
    static glm::vec3 GetBezierPositionForTime(float time, const std::vector<glm::vec3>& bezierPoints);
};
