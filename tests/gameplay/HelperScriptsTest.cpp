/*
 * Checks the Bezier maths on plain numbers, with no scene or physics. The HelperScripts tests go
 * from the binomial rows to the curve points weighted by them, and then to the point count at
 * which the rows run out. The QuadraticBezier tests measure a curve's length by sampling it at a
 * fixed step. Unusable input must give a fallback value, and some of it must also log an error,
 * which a log capture picks up.
 */
#include "engine/core/Log.h"
#include "gameplay/HelperScripts.h"
#include "gameplay/QuadraticBezier.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HelperScriptsTest, BinomialRowsRunFromOneToEleven) {
    HelperScripts::InitBezier();
    HelperScripts::InitBezier();  // a second preparation changes nothing
    EXPECT_EQ(HelperScripts::BinomicalCoefficients(0), (std::vector<int>{1}));
    EXPECT_EQ(HelperScripts::BinomicalCoefficients(1), (std::vector<int>{1, 1}));
    EXPECT_EQ(HelperScripts::BinomicalCoefficients(11),
              (std::vector<int>{1, 11, 55, 165, 330, 462, 462, 330, 165, 55, 11, 1}));
    // Past the last row the answer is an empty list, not a failure.
    EXPECT_TRUE(HelperScripts::BinomicalCoefficients(12).empty());
}

TEST(HelperScriptsTest, BezierPointsFollowTheBernsteinForm) {
    const std::vector<glm::vec3> one{{1.f, 2.f, 3.f}};
    const std::vector<glm::vec3> line{{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}};
    // At time 0.5 the three weights are 0.25, 0.5 and 0.25, so x is 0.25 * 10 = 2.5 and y is 0.5 *
    // 10 = 5.
    const std::vector<glm::vec3> arc{{0.f, 0.f, 0.f}, {0.f, 10.f, 0.f}, {10.f, 0.f, 0.f}};
    struct Case {
        const char* name;
        const std::vector<glm::vec3>* points;
        float time;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"one point, any time", &one, 0.7f, {1.f, 2.f, 3.f}},
        {"one point, late time", &one, 5.f, {1.f, 2.f, 3.f}},
        {"line middle", &line, 0.5f, {5.f, 0.f, 0.f}},
        {"time beyond 1 is the last point", &arc, 2.f, {10.f, 0.f, 0.f}},
        {"arc middle", &arc, 0.5f, {2.5f, 5.f, 0.f}},
        // No lower clamp: before the start the curve extrapolates.
        {"negative time extrapolates", &line, -1.f, {-10.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 p = HelperScripts::GetBezierPositionForTime(c.time, *c.points);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
    // With no points there is no last point to fall back on, so the origin comes back.
    EXPECT_EQ(HelperScripts::GetBezierPositionForTime(0.5f, {}), glm::vec3(0.f));
}

TEST(HelperScriptsTest, TwelvePointsAreTheMostACurveMayHave) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 12; ++i) points.push_back({float(i), 0.f, 0.f});
    engine::ScopedLogCapture log;
    // Twelve evenly spaced points on a line move evenly.
    EXPECT_NEAR(HelperScripts::GetBezierPositionForTime(0.5f, points).x, 5.5f, 1e-3f);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    // A thirteenth point would need row 12, which is empty. The curve then gives its last point,
    // even at time 0.5.
    points.push_back({42.f, 0.f, 0.f});
    EXPECT_EQ(HelperScripts::GetBezierPositionForTime(0.5f, points), glm::vec3(42.f, 0.f, 0.f));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "13 points"));
}

TEST(QuadraticBezierTest, GroundLengthIgnoresHeightAndTheLastPiece) {
    // z = 10 t along the ground, with a tall middle point: the height does not count.
    const glm::vec3 p0{0.f, 0.f, 0.f}, p1{0.f, 50.f, 5.f}, p2{0.f, 0.f, 10.f};
    EXPECT_NEAR(QuadraticBezier::GroundLength(p0, p1, p2, 0.02f), 10.f, 1e-3f);
    EXPECT_NEAR(QuadraticBezier::GroundLength(p0, p1, p2, 0.25f), 10.f, 1e-4f);
    // Samples at 0.3, 0.6 and 0.9: the piece from 0.9 to 1 is left out.
    EXPECT_NEAR(QuadraticBezier::GroundLength(p0, p1, p2, 0.3f), 9.f, 1e-4f);
    // The first step already passes the end, so no piece is measured.
    EXPECT_EQ(QuadraticBezier::GroundLength(p0, p1, p2, 1.5f), 0.f);
    EXPECT_EQ(QuadraticBezier::GroundLength(p0, p0, p0, 0.02f), 0.f);
}

TEST(QuadraticBezierTest, AStepThatCouldNeverEndIsRefused) {
    const glm::vec3 p0{0.f}, p1{0.f, 0.f, 5.f}, p2{0.f, 0.f, 10.f};
    // Added to a float, 1e-9 is lost once the sum reaches 0.03125, so the time would stall there.
    // NaN fails every ordered comparison, so a plain "step <= 0" would let it through.
    for (float step : {0.f, -0.02f, 1e-9f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(step);
        // A fresh capture for each step, so an earlier step's error cannot satisfy the check.
        engine::ScopedLogCapture log;
        EXPECT_EQ(QuadraticBezier::GroundLength(p0, p1, p2, step), 0.f);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not usable"));
    }
}

}  // namespace
