/*
 * Checks that the shared random generator replays from a seed or a saved state, and that its
 * ranges keep to their bounds at the extremes. The generator's state belongs to the whole process,
 * so tests that depend on particular draws seed it first, which also makes a failure repeatable.
 */
#include "engine/core/Log.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Moves the shared generator on by `count` values, so the order of the calls matters.
std::vector<float> Draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Value());
    return values;
}

TEST(RandomTest, SeedAndSavedStateReplayTheSameSequence) {
    Random::InitState(1234);
    const auto first = Draw(8);
    Random::InitState(1234);
    EXPECT_EQ(Draw(8), first);

    Random::InitState(1235);
    EXPECT_NE(Draw(8), first);

    const Random::State saved = Random::GetState();
    const auto next = Draw(8);
    Draw(3);
    // The generator is 11 values past the saved state by now, 8 and then 3, and has to go back
    // exactly.
    Random::SetState(saved);
    EXPECT_EQ(Draw(8), next);
}

TEST(RandomTest, AllZeroStateIsRefused) {
    Random::InitState(7);
    const Random::State before = Random::GetState();
    ScopedLogCapture log;
    Random::SetState(Random::State{});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "all-zero"));
    EXPECT_EQ(Random::GetState(), before);
    std::set<float> distinct;
    for (float v : Draw(16)) distinct.insert(v);
    EXPECT_GT(distinct.size(), 10u);
}

TEST(RandomTest, IntRangeCoversItsValuesAndNeverTheExclusiveEnd) {
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Five possible values over 2000 draws give about 400 of each, so a missing one means a
        // wrong range.
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(lo, hi);  // a span wider than int must not overflow
        ASSERT_LT(v, hi);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeAndValueStayInsideInclusiveBounds) {
    Random::InitState(5);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const float r = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(r, -1.5f);
        ASSERT_LE(r, 2.5f);
        // The width of this range, twice the largest float, overflows to infinity if computed as a
        // float; the result must still be finite.
        const float huge = Random::Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        ASSERT_TRUE(std::isfinite(huge));
    }
}

TEST(RandomTest, EmptyInvertedAndNonFiniteRangesAnswerMin) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        int min, max;
    } intCases[] = {{4, 4}, {5, 1}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}};
    for (const auto& c : intCases) EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;

    const struct {
        // A NaN or infinite upper bound counts as no usable range, so these rows answer 0 and 1.
        float min, max;
    } floatCases[] = {{2.f, 2.f}, {3.f, -3.f}, {0.f, nan}, {1.f, inf}};
    for (const auto& c : floatCases) EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
    // Here the minimum itself is NaN, which EXPECT_EQ could not match.
    EXPECT_TRUE(std::isnan(Random::Range(nan, 1.f)));
}

}  // namespace
}  // namespace engine
