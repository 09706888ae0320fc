#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/reactive/ReactiveScheduler.h"
#include "engine/motion/reactive/Streams.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace engine {
namespace {

// Tweens and timers belong to one run of the engine: what is still going when it stops never
// reaches into the next run (whose objects are others).
TEST(EngineShutdownTest, TweensAndTimersOfOneRunDoNotReachTheNext) {
    ManualClock clock;
    auto value = std::make_shared<float>(0.f);
    int timerCalls = 0;
    rx::Disposable timer;
    {
        Engine first(clock);
        float* raw = value.get();  // what a component's tween captures
        TweenManager::To([raw] { return *raw; }, [raw](float v) { *raw = v; }, 10.f, 1.f);
        TweenManager::DelayedCall(0.5f, [raw] { *raw = -1.f; });
        timer = rx::Interval(0.1f).Subscribe([&timerCalls](const int64_t&) { ++timerCalls; });
        first.Steps(3, 0.02f);
        ASSERT_GT(*value, 0.f);
        ASSERT_GT(TweenManager::ActiveCount(), 0u);
    }
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_EQ(rx::ReactiveScheduler::Instance().ActiveCount(), 0u);
    const float left = *value;
    const int calls = timerCalls;
    Engine second(clock);
    second.Steps(60, 0.05f);
    EXPECT_EQ(*value, left);
    EXPECT_EQ(timerCalls, calls);
}

}  // namespace
}  // namespace engine
