/*
 * Tests coroutines owned by a component. StartRoutine runs the body up to its first wait, and
 * later frames resume it when that wait is over, until it finishes, throws, is stopped or loses
 * its owner by disabling or destroying. Runner's routines note each part they reach in steps, so a
 * test can see how far one got after each frame, while the handle and RunningCount tell whether it
 * still runs.
 */
#include "CoreFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <stdexcept>

using namespace coretest;
using engine::Routine;

namespace {

class Runner : public engine::Component {
public:
    // Lives in the component, so it can be read only while the component does.
    std::vector<std::string> steps;

    Routine Frames() {
        steps.push_back("a");
        co_await engine::NextFrame{};
        steps.push_back("b");
        co_await engine::NextFrame{};
        steps.push_back("c");
    }
    Routine Wait(float s) {
        co_await engine::Seconds{s};
        steps.push_back("waited");
    }
    Routine WaitReal(float s) {
        co_await engine::RealtimeSeconds{s};
        steps.push_back("real");
    }
    Routine Child() {
        steps.push_back("child-begin");
        co_await engine::NextFrame{};
        steps.push_back("child-end");
    }
    Routine Parent() {
        steps.push_back("parent-begin");
        // Awaiting a routine starts it on the spot and goes on once it has ended, in the same
        // frame: child-begin follows parent-begin without a frame between them, and parent-end
        // follows child-end.
        co_await Child();
        steps.push_back("parent-end");
    }
    Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine AtEnd() {
        co_await engine::EndOfFrame{};
        steps.push_back("end-of-frame");
    }
    // Turns its owner off (or destroys its object at once) in its first part, then goes on.
    Routine EndsItsOwner(bool destroy) {
        if (destroy) engine::Lifecycle::DestroyImmediate(GetGameObject());
        else SetEnabled(false);
        steps.push_back("after");  // the component is still in memory until the step returns
        // The owner is off or gone by now, so this wait is never resumed and "resumed" must not
        // show up.
        co_await engine::NextFrame{};
        steps.push_back("resumed");
    }
};

}  // namespace

TEST_F(EngineTest, RoutineRunsToFirstWaitAtStartThenOncePerFrame) {
    auto* r = Make("r")->AddComponent<Runner>();
    auto handle = r->StartRoutine(r->Frames());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"a"}));
    Frame();
    EXPECT_EQ(r->steps.back(), "b");
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(r->steps.back(), "c");
    // No wait follows "c", so the frame that records it also ends the routine.
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(EngineTest, SecondsFollowScaledTimeAndRealtimeIgnoresIt) {
    auto* r = Make("r")->AddComponent<Runner>();
    r->StartRoutine(r->Wait(0.5f));
    r->StartRoutine(r->WaitReal(0.5f));
    engine::Time::SetTimeScale(0.f);
    // Ten frames of 0.1 are 1 second of real time but none of scaled time, so only the real-time
    // wait of 0.5 ends.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real"}));
    engine::Time::SetTimeScale(1.f);
    // Six frames give 0.6 scaled seconds where 0.5 are needed, which leaves one frame to spare for
    // rounding.
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_EQ(r->steps.back(), "waited");
}

TEST_F(EngineTest, UntilAndNestedRoutines) {
    auto* r = Make("r")->AddComponent<Runner>();
    bool ready = false;
    int resumed = 0;
    struct Local {
        // The coroutine keeps these references across its waits, so the caller's variables must
        // outlive it; both live until the end of the test.
        static Routine WaitFor(bool& flag, int& count) {
            co_await engine::Until{[&] { return flag; }};
            ++count;
        }
    };
    r->StartRoutine(Local::WaitFor(ready, resumed));
    Frame();
    Frame();
    EXPECT_EQ(resumed, 0);
    ready = true;
    Frame();
    EXPECT_EQ(resumed, 1);

    r->StartRoutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent-begin", "child-begin"}));
    Frame();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(EngineTest, RoutinesStopWithTheirOwner) {
    auto* r = Make("r")->AddComponent<Runner>();
    auto h1 = r->StartRoutine(r->Frames());
    r->SetEnabled(false);
    // Disabling the owner ends the routine inside the call, with no frame needed, so a new one is
    // started once it is enabled again.
    EXPECT_FALSE(h1.IsRunning());
    r->SetEnabled(true);
    auto h2 = r->StartRoutine(r->Frames());
    engine::Lifecycle::Destroy(r->GetGameObject());
    Frame();
    Frame();
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(engine::RoutineRunner::RunningCount(), 0u);
}

TEST_F(EngineTest, StopRoutineAndEndOfFrame) {
    auto* r = Make("r")->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Frames());
    r->StopRoutine(h);
    Frame();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"a"}));
    r->StartRoutine(r->AtEnd());
    // Waiting for the end of the frame records nothing yet; "a" is still the only entry.
    EXPECT_TRUE(r->steps.size() == 1);
    Frame();
    EXPECT_EQ(r->steps.back(), "end-of-frame");
}

TEST_F(EngineTest, ExceptionInARoutineIsLoggedAndEndsIt) {
    engine::ScopedLogCapture log;
    auto* r = Make("r")->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Throws());
    // The routine waits before it throws, so the exception comes up while a frame resumes it and
    // not inside StartRoutine.
    Frame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "routine failed"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Runner on 'r': routine failed")) << "names its owner";
    Frame();
}

TEST_F(EngineTest, ARoutineThatEndsItsOwnerInItsFirstPartStops) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed at once" : "disabled");
        auto* r = Make("r")->AddComponent<Runner>();
        // Once StartRoutine returns in the destroy case, r dangles; the Ref turns null and guards
        // the read below.
        engine::Ref<Runner> ref(r);
        auto handle = r->StartRoutine(r->EndsItsOwner(destroy));
        EXPECT_FALSE(handle.IsRunning());
        // Two frames give a routine that was wrongly kept the chance to resume and add "resumed".
        Frame();
        Frame();
        if (ref) {
            EXPECT_EQ(ref->steps, (std::vector<std::string>{"after"}));
        }
        EXPECT_EQ(engine::RoutineRunner::RunningCount(), 0u);
    }
}

TEST_F(EngineTest, UntilWithOwningCapturesSurvivesResumption) {
    auto* r = Make("r")->AddComponent<Runner>();
    struct Local {
        // The pointer is taken by value, so the coroutine holds its own share, and the conditions
        // below add more; the use count at the end shows whether all were given back.
        static Routine Wait(std::shared_ptr<int> flag, int& done) {
            auto first = [flag] { return *flag > 0; };
            co_await engine::Until{first};
            // The first condition is a plain lambda and this one a std::function, so Until is
            // tried with both kinds of callable, each owning a capture.
            const std::function<bool()> second = [flag] { return *flag > 1; };
            co_await engine::Until{second};
            ++done;
        }
    };
    auto flag = std::make_shared<int>(0);
    int done = 0;
    r->StartRoutine(Local::Wait(flag, done));
    // With the flag at 0 the first wait holds. At 1 it passes and the second holds, as 1 is not
    // above 1, and at 2 the routine finishes.
    Frame();
    *flag = 1;
    Frame();
    *flag = 2;
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(flag.use_count(), 1) << "the routine's captures are released once";
}
