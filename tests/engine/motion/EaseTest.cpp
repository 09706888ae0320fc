/*
 * Checks the easing functions and their names. Two tests run for every value in AllEases, so a
 * newly listed ease is covered without a change here. The others pin known values, the fallback
 * for an unknown name and the result for NaN.
 */
#include "engine/core/Log.h"
#include "engine/motion/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndStaysFinite) {
    const Ease ease = GetParam();
    // The ends are compared exactly, so a formula that only comes close is not enough: 2^(10t-10),
    // which fits InExpo's 0.03125 at 0.5, would give about 0.001 at 0.
    EXPECT_EQ(Evaluate(ease, 0.f), 0.f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1.f), 1.f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 2.f), 1.f) << EaseName(ease);
    for (int i = 1; i < 100; ++i) {
        const float v = Evaluate(ease, i / 100.f);
        EXPECT_TRUE(std::isfinite(v)) << EaseName(ease) << " at " << i;
        // The bounds are wider than 0 to 1 because the Back eases overshoot; InBack is about
        // -0.088 at 0.5.
        EXPECT_GT(v, -1.f) << EaseName(ease);
        EXPECT_LT(v, 2.f) << EaseName(ease);
    }
    // Close to the ends the curve is close to the ends too (no jump at the clamp).
    EXPECT_NEAR(Evaluate(ease, 1e-5f), 0.f, 0.01f) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 1.f - 1e-5f), 1.f, 0.01f) << EaseName(ease);
}

TEST_P(EveryEase, NameParsesBack) {
    const Ease ease = GetParam();
    EXPECT_EQ(TryParseEase(EaseName(ease)), ease);
    std::string lower(EaseName(ease));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(TryParseEase(lower), ease);
}

// The ease's name becomes part of the test name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::ValuesIn(AllEases().begin(), AllEases().end()),
                         [](const auto& info) { return std::string(EaseName(info.param)); });

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 1.f - std::cos(0.785398f)},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::InOutBounce, 0.5f, 0.5f},
    };
    // InOutCubic at 0.75, for example: 1 - (2 - 2*0.75)^3 / 2 = 1 - 0.125/2 = 0.9375.
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);
}

TEST(Ease, UnknownNameFallsBackWithAnError) {
    ScopedLogCapture log;
    EXPECT_FALSE(TryParseEase("Wobbly").has_value());
    EXPECT_FALSE(TryParseEase("").has_value());
    EXPECT_EQ(ParseEase("Wobbly", Ease::Linear), Ease::Linear);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Unknown ease \"Wobbly\""));
    EXPECT_EQ(ParseEase("inOutBack"), Ease::InOutBack);
}

TEST(Ease, NaNReadsAsStart) { EXPECT_EQ(Evaluate(Ease::OutQuad, std::nanf("")), 0.f); }

}  // namespace
}  // namespace engine
