/*
 * Evaluates a Bezier curve as a weighted sum of its points. The binomial factors come from a table
 * of rows that is built once and then shared by every call.
 */
#include "gameplay/HelperScripts.h"

#include "engine/core/Log.h"

#include <array>
#include <cmath>

namespace {
using Rows = std::array<std::vector<int>, HelperScripts::kMaxBezierPoints>;

// Pascal's triangle: the ends of a row stay 1 and each inner entry adds the two above it, so row 4
// is 1 4 6 4 1.
Rows BuildRows() {
    Rows rows;
    for (int k = 0; k < HelperScripts::kMaxBezierPoints; ++k) {
        rows[size_t(k)].assign(size_t(k) + 1, 1);
        for (int i = 1; i < k; ++i) rows[size_t(k)][size_t(i)] = rows[size_t(k - 1)][size_t(i - 1)] + rows[size_t(k - 1)][size_t(i)];
    }
    return rows;
}

const Rows& AllRows() {
    static const Rows rows = BuildRows();
    return rows;
}
}  // namespace

void HelperScripts::InitBezier() { AllRows(); }

const std::vector<int>& HelperScripts::BinomicalCoefficients(int k) {
    static const std::vector<int> kEmpty;
    if (k < 0 || k >= kMaxBezierPoints) return kEmpty;
    return AllRows()[size_t(k)];
}

glm::vec3 HelperScripts::GetBezierPositionForTime(float time, const std::vector<glm::vec3>& bezierPoints) {
    const int n = int(bezierPoints.size());
    if (n == 0) return glm::vec3(0.f);
    if (n > kMaxBezierPoints) {
        engine::Log::Error("Bezier curve of {} points refused: at most {} are supported", n, kMaxBezierPoints);
        return bezierPoints.back();
    }
    const float t = std::min(time, 1.f);
    const std::vector<int>& row = BinomicalCoefficients(n - 1);
    glm::vec3 sum(0.f);
    for (int i = 0; i < n; ++i) {
        // With three points and t = 0.5 the weights are 0.25, 0.5 and 0.25. At t = 0 pow(0, 0) is
        // 1, so the curve starts exactly on its first point.
        const float weight = float(row[size_t(i)]) * std::pow(1.f - t, float(n - 1 - i)) * std::pow(t, float(i));
        sum += weight * bezierPoints[size_t(i)];
    }
    return sum;
}
