#include "CoreFixture.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/reactive/ReactiveScheduler.h"
#include "engine/motion/reactive/Streams.h"

#include <optional>

using namespace coretest;

namespace {

class Waiter : public engine::Component {
public:
    void Start() override { StartRoutine(WaitLong()); }
    engine::Routine WaitLong() { co_await engine::Seconds(100.f); }
};

}  // namespace

// Each engine keeps its scenes, components, routines, time, loop systems, tweens and timers;
// the next one in the same process starts with none of them.
TEST(EngineStateTest, TwoEnginesOneAfterTheOtherShareNothing) {
    int firstEngineSystemRuns = 0;
    float tweened = 0.f;
    int timerFired = 0;
    std::optional<engine::Subscription> leftOver;  // outlives its engine, as a careless owner's would
    {
        engine::ManualClock clock;
        engine::Engine first(clock);
        auto& scene = first.CreateScene("first");
        scene.CreateGameObject("waiter")->AddComponent<Waiter>();
        engine::ExecutionOrder::Set("Waiter", -5);
        leftOver = engine::PlayerLoop::Register(engine::FramePhase::Update, engine::LoopSystem::Default,
                                                [&] { ++firstEngineSystemRuns; });
        engine::TweenManager::To([&] { return tweened; }, [&](float v) { tweened = v; }, 1.f, 10.f);
        auto timer = engine::rx::Timer(5.f).Subscribe([&](const int64_t&) { ++timerFired; });
        first.Steps(3, 0.1f);
        EXPECT_EQ(firstEngineSystemRuns, 3);
        EXPECT_EQ(engine::RoutineRunner::RunningCount(), 1u);
        EXPECT_EQ(engine::TweenManager::ActiveCount(), 1u);
        EXPECT_EQ(engine::rx::ReactiveScheduler::Instance().ActiveCount(), 1u);
        EXPECT_EQ(engine::Time::FrameCount(), 3);
    }
    const float tweenedWhenFirstEnded = tweened;

    engine::ManualClock clock;
    engine::Engine second(clock);
    EXPECT_EQ(engine::Lifecycle::LiveComponentCount(), 0u);
    EXPECT_TRUE(engine::SceneManager::LoadedScenes().empty());
    EXPECT_EQ(engine::RoutineRunner::RunningCount(), 0u);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
    EXPECT_EQ(engine::rx::ReactiveScheduler::Instance().ActiveCount(), 0u);
    EXPECT_EQ(engine::ExecutionOrder::Get("Waiter"), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    second.Steps(100, 0.1f);
    EXPECT_EQ(firstEngineSystemRuns, 3) << "a system of the first engine's loop never runs in the second";
    EXPECT_EQ(tweened, tweenedWhenFirstEnded);
    EXPECT_EQ(timerFired, 0);
    leftOver.reset();  // its loop is gone: removing it touches nothing
    second.Step(0.1f);
}

// Set-up made before an engine starts goes to the engine that starts next, and only to it; the
// project context it builds goes away with it.
TEST(EngineStateTest, TheProjectContextAndItsHooksBelongToOneEngine) {
    int hookRuns = 0;
    engine::ProjectContext::AddPreInstallHook([&](engine::ProjectContext&) { ++hookRuns; });
    {
        engine::ManualClock clock;
        engine::Engine first(clock);
        engine::ProjectContext::Instance();
        EXPECT_EQ(hookRuns, 1);
        EXPECT_TRUE(engine::ProjectContext::HasInstance());
    }
    engine::ManualClock clock;
    engine::Engine second(clock);
    EXPECT_FALSE(engine::ProjectContext::HasInstance());
    engine::ProjectContext::Instance();
    EXPECT_EQ(hookRuns, 1) << "a hook runs for the project context of the engine it was handed to only";
}
