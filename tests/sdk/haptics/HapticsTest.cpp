/*
 * Checks that haptic requests are spaced in engine time and refused while vibration is off, and
 * that the default instance does not carry its switch over to the next engine. Time moves only
 * through engine.Step on a manual clock, so the test decides the gap between requests.
 */
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "sdk/haptics/Haptics.h"

#include <gtest/gtest.h>

namespace {

using sdk::HapticPattern;

TEST(Haptics, PlaysOnePatternPerIntervalAndNothingWhileSwitchedOff) {
    engine::ManualClock clock;
    engine::Engine engine{clock};
    sdk::Haptics haptics;
    struct Step { float advance; HapticPattern pattern; bool played; };
    const Step steps[] = {
        {0.0f, HapticPattern::Success, true},
        {0.0f, HapticPattern::HeavyImpact, false},   // same instant
        {0.19f, HapticPattern::Selection, false},    // 0.19 s after
        {0.01f, HapticPattern::Selection, true},     // 0.2 s after
        {0.5f, HapticPattern::None, false},          // None plays nothing and takes no turn
        {0.0f, HapticPattern::Warning, true},
    };
    for (const Step& step : steps) {
        engine.Step(step.advance);
        EXPECT_EQ(haptics.Play(step.pattern), step.played) << sdk::kHapticPatternNames[static_cast<size_t>(step.pattern)];
    }
    // Three of the six steps play: Success at 0 s, Selection at 0.2 s and Warning at 0.7 s.
    ASSERT_EQ(haptics.PlayedPatterns().size(), 3u);
    EXPECT_EQ(haptics.PlayedPatterns()[1].pattern, HapticPattern::Selection);
    EXPECT_NEAR(haptics.PlayedPatterns()[1].time - haptics.PlayedPatterns()[0].time, 0.2, 1e-6);

    haptics.SetVibrationOn(false);
    // One second is well past the 0.2 s gap, so the refusal below comes from the switch alone.
    engine.Step(1.f);
    EXPECT_FALSE(haptics.Play(HapticPattern::Success));
    haptics.SetVibrationOn(true);
    EXPECT_TRUE(haptics.Play(HapticPattern::Success)) << "a refused request takes no turn";
    EXPECT_EQ(haptics.PlayCount(), 4);
}

TEST(Haptics, EachEngineGetsAFreshDefaultInstance) {
    engine::ManualClock clock;
    {
        // This engine must be gone before the next one is built.
        engine::Engine engine{clock};
        auto haptics = sdk::Haptics::DefaultInstance();
        haptics->SetVibrationOn(false);
        EXPECT_EQ(sdk::Haptics::DefaultInstance(), haptics);
    }
    engine::Engine engine{clock};
    EXPECT_TRUE(sdk::Haptics::DefaultInstance()->IsVibrationOn());
}

}  // namespace
