/*
 * Checks the reactive streams: properties and subjects that push values, operators that filter or
 * limit them, timers driven by frames, and the disposables that end subscriptions. Subjects and
 * properties deliver inside the call that sets or sends a value, so those tests need no frames.
 * Timers advance only when Frame runs the player loop, and the scheduler's ActiveCount shows
 * whether a finished one was let go. The scheduler and the time state are shared by the whole
 * process, which is why the fixture resets both around each test.
 */
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/TimeDriver.h"
#include "engine/motion/reactive/CompositeDisposable.h"
#include "engine/motion/reactive/ReactiveProperty.h"
#include "engine/motion/reactive/ReactiveScheduler.h"
#include "engine/motion/reactive/Streams.h"
#include "engine/motion/reactive/Subject.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::rx {
namespace {

class ReactiveTest : public ::testing::Test {
protected:
    // Reset before the test as well as after it, so that timers or time left behind by tests
    // outside this fixture cannot change the frame counts here.
    void SetUp() override {
        ReactiveScheduler::Reset();
        TimeDriver::Reset(nullptr, Time::kDefaultFixedDeltaTime);
    }
    void TearDown() override {
        ReactiveScheduler::Reset();
        TimeDriver::Reset(nullptr, Time::kDefaultFixedDeltaTime);
    }
    // One frame through the player loop: FrameStart, then Update, with `dt` unscaled seconds.
    void Frame(float dt = 0.25f) {
        // BeginFrame goes first so that the two phases below run with this frame's delta time.
        TimeDriver::BeginFrame(dt);
        PlayerLoop::Run(FramePhase::FrameStart);
        PlayerLoop::Run(FramePhase::Update);
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

TEST_F(ReactiveTest, ReactivePropertyGivesTheCurrentValueThenEachChange) {
    ReactiveProperty<int> score(3);
    std::vector<int> seen;
    int completed = 0;
    // Subscribing delivers the current value at once, so seen holds 3 before anything is set.
    Disposable d = score.Subscribe([&](const int& v) { seen.push_back(v); }, [&] { ++completed; });
    EXPECT_EQ(seen, (std::vector<int>{3}));
    score.SetValue(5);
    score.SetValue(5);  // not a change
    score = 7;
    // Forcing skips the check for equal values, which is why 7 appears twice in the list while the
    // repeated 5 does not.
    score.SetValueAndForceNotify(7);
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 7, 7}));
    EXPECT_EQ(score.Value(), 7);

    d.Dispose();
    score.SetValue(8);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(score.HasObservers());

    std::vector<int> late;
    // The returned Disposable is dropped, yet the subscription stays: only Dispose on the handle,
    // or the end of the source, stops it.
    score.Subscribe([&](const int& v) { late.push_back(v); }, [&] { ++completed; });
    EXPECT_EQ(late, (std::vector<int>{8}));
    score.Dispose();
    // One and not two: the first subscription was disposed earlier, so it hears nothing of the
    // property's end.
    EXPECT_EQ(completed, 1);
    score.SetValue(9);
    EXPECT_EQ(late.size(), 1u);
}

TEST_F(ReactiveTest, ReactivePropertySetFromItsOwnSubscriber) {
    ReactiveProperty<int> value(0);
    std::vector<int> seen;
    Disposable clamp = value.Subscribe([&](const int& v) {
        if (v > 10) value.SetValue(10);
    });
    Disposable log = value.Subscribe([&](const int& v) { seen.push_back(v); });
    // The first subscriber gets 50 and sets 10 from inside that delivery. The nested delivery
    // brings 10 to the second subscriber, and the outer one must then drop its outdated 50. The
    // order of subscribing matters, as a recorder placed first would be handed the 50 before the
    // clamp ran.
    value.SetValue(50);
    EXPECT_EQ(value.Value(), 10);
    EXPECT_EQ(seen, (std::vector<int>{0, 10}));  // never the stale 50 after the 10
}

TEST_F(ReactiveTest, WhereFirstTakesTheFirstMatchAndLetsGoOfTheSource) {
    Subject<int> subject;
    std::vector<int> seen;
    int completed = 0;
    subject.AsObservable()
        .Where([](const int& v) { return v % 2 == 0; })
        .First()
        .Subscribe([&](const int& v) { seen.push_back(v); }, [&] { ++completed; });
    EXPECT_TRUE(subject.HasObservers());
    // 1 and 3 fail the filter and 4 passes. First then forwards it, completes and unsubscribes
    // from the subject, so 6 and 8 reach nobody.
    for (int v : {1, 3, 4, 6, 8}) subject.OnNext(v);
    EXPECT_EQ(seen, (std::vector<int>{4}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(ReactiveTest, FirstOfAnEmptyStreamIsAnError) {
    ScopedLogCapture log;
    std::optional<std::string> error;
    Subject<int> subject;
    // The handler's signature selects its role: one that takes an exception_ptr receives errors,
    // one without arguments receives completion.
    subject.AsObservable().First().Subscribe([](const int&) {}, [&](std::exception_ptr e) {
        // An exception_ptr gives no access to its message; rethrowing it is the way to read
        // what().
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            error = ex.what();
        }
    });
    subject.OnCompleted();
    EXPECT_EQ(error, "sequence contains no elements");

    // Empty completes while Subscribe is still running, so the error arises before the call
    // returns.
    Observable<int>::Empty().First().Subscribe([](const int&) {});  // no error handler: logged
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Unhandled error in observable: sequence contains no elements"));
}

TEST_F(ReactiveTest, ReturnSelectTakeAndSkip) {
    std::vector<std::string> seen;
    int completed = 0;
    // Return delivers and completes inside Subscribe, so the result can be checked without a
    // frame: 21*2 gives "42".
    Observable<int>::Return(21)
        .Select([](const int& v) { return std::to_string(v * 2); })
        .Subscribe([&](const std::string& v) { seen.push_back(v); }, [&] { ++completed; });
    EXPECT_EQ(seen, (std::vector<std::string>{"42"}));
    EXPECT_EQ(completed, 1);

    // Take of a source that delivers while being subscribed.
    int values = 0;
    // Take reaches its limit here before Subscribe has returned a handle, so ending the source
    // must not depend on having that handle already. Completion still has to arrive exactly once.
    Disposable d = Observable<int>::Return(1).Take(1).Subscribe([&](const int&) { ++values; }, [&] { ++completed; });
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completed, 2);
    d.Dispose();

    // A limit of zero completes without letting the source's value through.
    Observable<int>::Return(1).Take(0).Subscribe([&](const int&) { ++values; }, [&] { ++completed; });
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completed, 3);

    Subject<int> subject;
    std::vector<int> taken;
    subject.AsObservable().Skip(2).Take(2).Subscribe([&](const int& v) { taken.push_back(v); });
    // Skip swallows 0 and 1, Take passes 2 and 3, and the subject is released although six more
    // values follow.
    for (int v = 0; v < 10; ++v) subject.OnNext(v);
    EXPECT_EQ(taken, (std::vector<int>{2, 3}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(ReactiveTest, EachSubscriptionOfAnOperatorChainHasItsOwnState) {
    Subject<int> subject;
    // The chain is only a description; Take's counter starts anew at each Subscribe. The second
    // subscriber joins after 1 and so gets 2 and 3, whatever the first has already used up.
    auto firstTwo = subject.AsObservable().Take(2);
    std::vector<int> a, b;
    firstTwo.Subscribe([&](const int& v) { a.push_back(v); });
    subject.OnNext(1);
    firstTwo.Subscribe([&](const int& v) { b.push_back(v); });
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
    EXPECT_EQ(b, (std::vector<int>{2, 3}));
}

TEST_F(ReactiveTest, SubjectStopsAfterCompletionAndTellsLateSubscribers) {
    Subject<Unit> subject;
    int next = 0;
    int completed = 0;
    subject.Subscribe([&](const Unit&) { ++next; }, [&] { ++completed; });
    subject.OnNext(Unit{});
    subject.OnCompleted();
    subject.OnNext(Unit{});
    // Subscribing to a stopped subject delivers the completion at once, which raises the count to
    // 2. The value sent after completion was ignored, so next stays 1.
    subject.Subscribe([&](const Unit&) { ++next; }, [&] { ++completed; });
    EXPECT_EQ(next, 1);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(subject.IsStopped());
}

TEST_F(ReactiveTest, DisposingDuringDeliveryIsSafe) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Declared ahead of the assignments because the first callback disposes two of these handles
    // by reference.
    Disposable a, b, c;
    a = subject.Subscribe([&](const int& v) {
        seen.push_back("a" + std::to_string(v));
        a.Dispose();  // itself
        b.Dispose();  // one that has not been called yet this time
    });
    b = subject.Subscribe([&](const int& v) { seen.push_back("b" + std::to_string(v)); });
    c = subject.Subscribe([&](const int& v) {
        seen.push_back("c" + std::to_string(v));
        subject.Subscribe([&](const int& w) { seen.push_back("new" + std::to_string(w)); });
    });
    // For 1, the first observer removes itself and the second, which is therefore skipped although
    // this delivery had already begun. The third adds a new observer, which does not get the value
    // that was being delivered. For 2, the third and that new observer are called, and the one
    // added during this delivery waits again.
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "c1", "c2", "new2"}));
}

TEST_F(ReactiveTest, ThrowingObserverIsLoggedAndTheOthersStillGetTheValue) {
    ScopedLogCapture log;
    Subject<int> subject;
    int got = 0;
    // This observer comes first, so the counter below stays 0 if its exception ends the delivery.
    subject.Subscribe([](const int&) { throw std::runtime_error("observer failed"); });
    subject.Subscribe([&](const int&) { ++got; });
    subject.OnNext(1);
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "observer failed"));
}

struct TimerCase {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    // At half speed a frame adds 0.125 s, so a 0.5 s timer is due on the fourth frame and three
    // must pass without it. Unscaled, a frame adds 0.25 s whatever the scale, so one passes before
    // it is due.
    int framesBefore;  // frames of 0.25 s that must not fire it
};

// WithParamInterface and not TestWithParam, since ReactiveTest already derives from Test and a
// second Test base would be ambiguous.
class TimerScale : public ReactiveTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerScale, FiresOnceOnTheRightFrame) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    int fired = 0;
    int completed = 0;
    // A one-shot timer delivers the value 0. Any other value adds 100, so a wrong value cannot
    // pass for a single firing.
    Timer(0.5f, c.ignoreTimeScale).Subscribe([&](const int64_t& v) { fired += v == 0 ? 1 : 100; }, [&] { ++completed; });
    Frames(c.framesBefore);
    EXPECT_EQ(fired, 0) << c.name;
    if (c.framesBefore < 0) return;
    Frame();
    EXPECT_EQ(fired, 1) << c.name;
    EXPECT_EQ(completed, 1) << c.name;
    Frames(8);
    EXPECT_EQ(fired, 1) << c.name;
    EXPECT_EQ(ReactiveScheduler::Instance().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, TimerScale,
                         ::testing::Values(TimerCase{"scaled at 1", 1.f, false, 1},
                                           TimerCase{"scaled at half speed", 0.5f, false, 3},
                                           TimerCase{"unscaled at time scale 0", 0.f, true, 1},
                                           TimerCase{"unscaled at double speed", 2.f, true, 1}));

TEST_F(ReactiveTest, ScaledTimerWaitsForeverAtTimeScaleZero) {
    Time::SetTimeScale(0.f);
    int fired = 0;
    Timer(0.5f).Subscribe([&](const int64_t&) { ++fired; });
    // Twenty frames at scale 0 add nothing to the wait, so the full 0.5 s, two frames of 0.25 s,
    // is still needed afterwards.
    Frames(20);
    EXPECT_EQ(fired, 0);
    Time::SetTimeScale(1.f);
    Frames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(ReactiveTest, TimeCountsFromTheFrameAfterSubscribing) {
    int fired = 0;
    Disposable outer = TimerFrame(1).Subscribe([&](const int64_t&) {
        // made during a frame's Update: the frame it was made in does not count
        Timer(0.25f).Subscribe([&](const int64_t&) { ++fired; });
    });
    // The outer timer fires in this frame and creates the inner one. If this frame's 0.25 s
    // counted, the inner timer would already be due; it has to wait for the next frame.
    Frame();
    EXPECT_EQ(fired, 0);
    Frame();
    EXPECT_EQ(fired, 1);
}

TEST_F(ReactiveTest, DisposedTimersStop) {
    int fired = 0;
    Disposable d = Timer(0.5f).Subscribe([&](const int64_t&) { ++fired; });
    Frame();
    d.Dispose();
    // A second Dispose on the same handle does nothing.
    d.Dispose();
    Frames(4);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(ReactiveScheduler::Instance().ActiveCount(), 0u);
}

TEST_F(ReactiveTest, IntervalDisposingItselfInItsCallback) {
    std::vector<int64_t> seen;
    Disposable d;
    d = Interval(0.5f).Subscribe([&](const int64_t& n) {
        seen.push_back(n);
        if (n == 2) d.Dispose();
    });
    // The interval ticks on every second frame and counts from 0, so the tick numbered 2 comes on
    // frame 6. The remaining 14 frames would bring seven more ticks if disposing from inside the
    // callback failed.
    Frames(20);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(ReactiveTest, EveryUpdateNextFrameAndTimerFrameCountFrames) {
    std::vector<int64_t> every;
    int next = 0;
    int timerFrame = 0;
    Disposable e = EveryUpdate().Subscribe([&](const int64_t& n) { every.push_back(n); });
    NextFrame().Subscribe([&](const Unit&) { ++next; });
    TimerFrame(3).Subscribe([&](const int64_t&) { ++timerFrame; });
    Frame(0.f);  // frames count even when no time passes
    EXPECT_EQ(next, 1);
    Frame(0.f);
    EXPECT_EQ(timerFrame, 0);
    Frame(0.f);
    EXPECT_EQ(timerFrame, 1);
    EXPECT_EQ(every, (std::vector<int64_t>{0, 1, 2}));
    e.Dispose();
    Frame();
    EXPECT_EQ(every.size(), 3u);
    EXPECT_EQ(next, 1);
}

TEST_F(ReactiveTest, EveryUpdateWithWhereAndFirst) {
    int count = 0;
    std::optional<int64_t> hit;
    EveryUpdate()
        .Where([&](const int64_t&) { return ++count == 4; })
        .First()
        .Subscribe([&](const int64_t& n) { hit = n; });
    Frames(10);
    EXPECT_EQ(hit, 3);
    EXPECT_EQ(count, 4);  // the source was let go
    EXPECT_EQ(ReactiveScheduler::Instance().ActiveCount(), 0u);
}

TEST_F(ReactiveTest, CompositeDisposableEndsItsMembers) {
    Subject<int> subject;
    int got = 0;
    {
        CompositeDisposable bag;
        bag.Add(subject.Subscribe([&](const int&) { ++got; }));
        bag += subject.Subscribe([&](const int&) { ++got; });
        subject.OnNext(1);
        EXPECT_EQ(got, 2);
        // Clear ends the members but leaves the group usable, while Dispose is final. The
        // subscriptions added below are therefore held until the group is destroyed.
        bag.Clear();
        EXPECT_EQ(bag.Count(), 0u);
        EXPECT_FALSE(bag.IsDisposed());
        subject.OnNext(1);
        EXPECT_EQ(got, 2);
        bag.Add(subject.Subscribe([&](const int&) { ++got; }));
        bag.Add(Timer(0.1f).Subscribe([&](const int64_t&) { ++got; }));
    }  // destroying the group ends the rest
    subject.OnNext(1);
    Frames(2);
    EXPECT_EQ(got, 2);
    EXPECT_FALSE(subject.HasObservers());

    CompositeDisposable bag;
    bool disposedAtOnce = false;
    bag.Dispose();
    // A disposed group keeps nothing: what is added later is disposed during Add, so a late
    // subscription cannot leak.
    bag.Add(Disposable::Create([&] { disposedAtOnce = true; }));
    EXPECT_TRUE(disposedAtOnce);
    EXPECT_TRUE(bag.IsDisposed());
}

TEST_F(ReactiveTest, CompositeDisposedFromInsideOneOfItsSubscriptions) {
    Subject<int> subject;
    CompositeDisposable bag;
    int got = 0;
    bag.Add(subject.Subscribe([&](const int&) {
        ++got;
        bag.Dispose();
    }));
    bag.Add(subject.Subscribe([&](const int&) { ++got; }));
    // The first callback disposes the group in the middle of the delivery, which ends the second
    // subscription before its turn. The count is thus 1 and not 2.
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(got, 1);
    // a disposal that adds to the group while it is being disposed
    CompositeDisposable other;
    bool inner = false;
    // The outer action adds a member while the group is being disposed. That member has to be
    // disposed too, not lost or left waiting.
    other.Add(Disposable::Create([&] { other.Add(Disposable::Create([&] { inner = true; })); }));
    other.Dispose();
    EXPECT_TRUE(inner);
}

TEST_F(ReactiveTest, DisposableCopiesShareOneDisposal) {
    int runs = 0;
    Disposable a = Disposable::Create([&] { ++runs; });
    Disposable b = a;
    // A move hands on the same shared state as a copy, so disposing through either remaining
    // handle runs the action once and marks the other as disposed.
    Disposable c = std::move(b);
    c.Dispose();
    a.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(a.IsDisposed());
    // A handle made without an action counts as already disposed.
    EXPECT_TRUE(Disposable().IsDisposed());
}

}  // namespace
}  // namespace engine::rx
