/*
 * Checks how keyed curves are evaluated, built and stored. Hand-computed values run through one
 * parameterised test, so a new case needs only a new table row. The separate tests build curves
 * from keys, from Linear or from JSON and read them back through Evaluate and Keys. Where a
 * message is expected, a ScopedLogCapture is created before the call that logs it.
 */
#include "engine/core/Log.h"
#include "engine/motion/AnimationCurve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

// Worked row, steep tangents: the keys (0, 0) leaving with slope 2 and (2, 1) arriving with slope
// -1 are read at time 1. There s is 0.5 and the span is 2, so the terms are 0.125*2*2 = 0.5, 0.5*1
// = 0.5 and -0.125*-1*2 = 0.25, together 1.25.
TEST_P(CurveEvaluation, MatchesHandComputedValue) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// As an out tangent this means a step: the segment holds its left key's value, so the keys (0, 1)
// and (1, 5) still give 1 at time 0.9.
const float kInf = std::numeric_limits<float>::infinity();

// Hermite by hand: h00=2s^3-3s^2+1, h10=s^3-2s^2+s, h01=-2s^3+3s^2, h11=s^3-s^2, tangents times the span.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEvaluation,
    ::testing::Values(
        CurveCase{"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.f},
        CurveCase{"linear offset range", AnimationCurve::Linear(1, 10, 3, 0), 2.5f, 2.5f},
        CurveCase{"flat tangents at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"flat tangents at the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"steep tangents over a 2 s span", AnimationCurve({{0, 0, 0, 2}, {2, 1, -1, 0}}), 1.f, 1.25f},
        CurveCase{"clamped before the first key", AnimationCurve::Linear(1, 3, 2, 5), -10.f, 3.f},
        CurveCase{"clamped after the last key", AnimationCurve::Linear(1, 3, 2, 5), 10.f, 5.f},
        CurveCase{"exactly on a middle key", AnimationCurve({{0, 0}, {1, 7}, {2, 0}}), 1.f, 7.f},
        CurveCase{"second segment is used", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}}), 1.5f, 2.f},
        CurveCase{"infinite tangent steps", AnimationCurve({{0, 1, 0, kInf}, {1, 5, 0, 0}}), 0.9f, 1.f},
        CurveCase{"constant", AnimationCurve::Constant(0, 4, 2.5f), 3.f, 2.5f},
        CurveCase{"keys given out of order", AnimationCurve({{2, 4, 2, 2}, {0, 0, 2, 2}}), 1.f, 2.f},
        CurveCase{"empty curve", AnimationCurve(), 0.3f, 0.f},
        CurveCase{"NaN time reads the first key", AnimationCurve::Linear(0, 2, 1, 3),
                  std::numeric_limits<float>::quiet_NaN(), 2.f}));

// Two keys at time 1 make a segment of length zero, where scaling time by the span would divide by
// zero. At exactly 1 the later key wins, giving 5 and not 1.
TEST(AnimationCurve, DuplicateKeyTimesDoNotDivideByZero) {
    AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 5.f);
    EXPECT_TRUE(std::isfinite(curve.Evaluate(0.999f)));
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5.f);
}

// The slope here would be (8-2)/(1-1). An infinite tangent also means a step, so the stored
// tangent has to be finite, not only the result.
TEST(AnimationCurve, LinearWithEqualTimesIsFinite) {
    AnimationCurve curve = AnimationCurve::Linear(1, 2, 1, 8);
    EXPECT_TRUE(std::isfinite(curve.Evaluate(0.5f)));
    EXPECT_TRUE(std::isfinite(curve.Keys()[0].outTangent));
}

TEST(AnimationCurve, FromJsonReadsKeysAndDefaultsMissingTangents) {
    auto json = nlohmann::json::parse(R"([
        {"time": 1, "value": 1},
        {"time": 0, "value": 0, "outTangent": 2},
        {"time": 2, "value": 0, "inTangent": -3, "outTangent": 1}
    ])");
    AnimationCurve curve = AnimationCurve::FromJson(json);
    ASSERT_EQ(curve.Length(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.f);
    EXPECT_FLOAT_EQ(curve.Keys()[0].inTangent, 0.f);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 2.f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 0.f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 0.f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, -3.f);
    // s=0.5 on [0,1]: 0.125*2 + 0.5*1 = 0.75
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-6f);
}

TEST(AnimationCurve, JsonRoundTripKeepsEveryKeyIncludingSteps) {
    AnimationCurve curve({{0, 1, 0, kInf}, {0.5f, 2, -1, 3}, {2, -1, 0.25f, 0}});
    // Going through text matters: JSON has no infinity and dump writes a non-finite float as null,
    // so a step survives only if ToJson and FromJson agree on a form for it.
    AnimationCurve back = AnimationCurve::FromJson(nlohmann::json::parse(curve.ToJson().dump()));
    ASSERT_EQ(back.Length(), curve.Length());
    for (size_t i = 0; i < curve.Length(); ++i) {
        EXPECT_FLOAT_EQ(back.Keys()[i].time, curve.Keys()[i].time);
        EXPECT_FLOAT_EQ(back.Keys()[i].value, curve.Keys()[i].value);
        // Exact comparison, because EXPECT_FLOAT_EQ allows a few units in the last place and would
        // take the largest finite float for infinity.
        EXPECT_EQ(back.Keys()[i].inTangent, curve.Keys()[i].inTangent);
        EXPECT_EQ(back.Keys()[i].outTangent, curve.Keys()[i].outTangent);
    }
    EXPECT_FLOAT_EQ(back.Evaluate(0.4f), 1.f);
}

TEST(AnimationCurve, BadJsonIsLoggedAndSkipped) {
    ScopedLogCapture log;
    EXPECT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(R"({"time": 0})")).Empty());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "expected an array"));

    log->Clear();
    // Three of the five elements are skipped: one without a time, one with a text time and the
    // bare 5. The last has a usable time and value, so it stays and its bad tangent becomes 0.
    auto curve = AnimationCurve::FromJson(
        nlohmann::json::parse(R"([{"time": 0, "value": 1}, {"value": 3}, {"time": "x", "value": 2}, 5,
                                  {"time": 1, "value": 2, "inTangent": "steep"}])"));
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 0.f);
    EXPECT_EQ(log->Count(LogLevel::Error, "skipped"), 3u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "\"inTangent\""));
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRejectsNaN) {
    ScopedLogCapture log;
    AnimationCurve curve;
    curve.AddKey({1, 1});
    EXPECT_EQ(curve.AddKey({0, 0}), 0u);
    // NaN has no place in an order by time, so the key is refused and the length stays 2.
    curve.AddKey({std::numeric_limits<float>::quiet_NaN(), 3});
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0.f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1.f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "non-finite"));
}

}  // namespace
}  // namespace engine
