/*
 * Checks sequences, which place tweens, callbacks and intervals on one timeline and play them as a
 * single tween. The tests build a timeline, advance it by fixed frame times and compare the
 * recorded events or the moved value with the positions worked out by hand. Building only lays out
 * positions; nothing runs before the first frame. Once added, a child is advanced, completed and
 * killed through its sequence, and a sequence that has started takes no further items.
 */
#include "TweenTestFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
namespace {

class SequenceTest : public test::TweenTestFixture {};

using Events = std::vector<std::string>;

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTimelineOrder) {
    Sequence s = TweenManager::CreateSequence();
    s.Append(Logged("A", 1.f, 1.f))            // 0 .. 1
        .Join(Logged("B", 1.f, 0.5f))          // 0 .. 0.5
        .AppendCallback(Note("cb at 1"))       // 1
        .Append(Logged("C", 1.f, 1.f))         // 1 .. 2
        .Insert(0.25f, Logged("D", 1.f, 0.25f))  // 0.25 .. 0.5
        .InsertCallback(0.75f, Note("cb at 0.75"))
        .AppendInterval(0.5f);                 // ends at 2.5
    s.OnComplete(Note("sequence complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_TRUE(events_.empty());

    Frame(0.25f);
    EXPECT_EQ(events_, (Events{"A start", "B start", "D start"}));
    events_.clear();
    Frame(0.25f);
    EXPECT_EQ(events_, (Events{"B complete", "D complete"}));
    events_.clear();
    Frame(0.25f);
    EXPECT_EQ(events_, (Events{"cb at 0.75"}));
    events_.clear();
    // Three things meet at 1 s and their order counts: the tween that ends is finished first, then
    // the callback fires, then the next tween starts.
    Frame(0.25f);
    EXPECT_EQ(events_, (Events{"A complete", "cb at 1", "C start"}));
    events_.clear();
    // The last tween ends at 2, but the trailing interval keeps the sequence alive until 2.5, so
    // its own completion is not reported yet.
    Frames(5, 0.25f);  // 2.25
    EXPECT_EQ(events_, (Events{"C complete"}));
    events_.clear();
    Frame(0.25f);
    EXPECT_EQ(events_, (Events{"sequence complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AppendedTweensStartFromWhereThePreviousEnded) {
    Sequence s = TweenManager::CreateSequence();
    // The second tween reads its start value when its turn comes. At 1.5 s that gives 4 +
    // (10-4)*0.5 = 7; a start value read while building would be 0 and give 5.
    s.Append(MoveX(4.f, 1.f)).Append(MoveX(10.f, 1.f));
    Frames(6, 0.25f);
    EXPECT_FLOAT_EQ(x_, 7.f);  // half way from 4 to 10
    Frames(2, 0.25f);
    EXPECT_EQ(x_, 10.f);
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    Sequence s = TweenManager::CreateSequence();
    // The interval goes in front of what is already there: the tween moves from 0..0.5 to 0.5..1
    // and the callback from 0 to 0.5. Both are therefore reported on the second frame.
    s.Append(Logged("A", 1.f, 0.5f)).InsertCallback(0.f, Note("cb at 0")).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Frame(0.25f);
    EXPECT_TRUE(events_.empty());
    Frame(0.25f);
    EXPECT_EQ(events_, (Events{"A start", "cb at 0"}));
}

TEST_F(SequenceTest, CallbackAtTimeZeroFiresOnTheFirstTick) {
    Sequence s = TweenManager::CreateSequence();
    s.AppendCallback(Note("first")).AppendInterval(1.f).AppendCallback(Note("last"));
    EXPECT_TRUE(events_.empty());
    // A callback at position 0 belongs to the first tick, not to the building call, whatever the
    // length of that frame.
    Frame(0.1f);
    EXPECT_EQ(events_, (Events{"first"}));
    Frame(1.f);
    EXPECT_EQ(events_, (Events{"first", "last"}));
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    Sequence s = TweenManager::CreateSequence();
    s.Append(Logged("A", 10.f, 1.f)).AppendCallback(Note("cb")).SetLoops(2, LoopType::Restart);
    int steps = 0;
    s.OnStepComplete([&] { ++steps; });
    // The second loop plays from the original start value, so half way through it the value is 5
    // again and not 10.
    Frames(6, 0.25f);  // 1.5: half way in the second loop
    EXPECT_FLOAT_EQ(x_, 5.f);
    EXPECT_EQ(steps, 1);
    Frames(2, 0.25f);
    EXPECT_EQ(x_, 10.f);
    EXPECT_EQ(steps, 2);
    // The child's start is reported once for the whole run, while its completion and the callback
    // are repeated in each loop.
    EXPECT_EQ(events_, (Events{"A start", "A complete", "cb", "A complete", "cb"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence s = TweenManager::CreateSequence();
    // Each pass lasts 2 s. On the way back the callback's position 0.5 is passed 1.5 s after the
    // turn, at 3.5 s, which gives its second event.
    s.Append(MoveX(10.f, 1.f)).Append(MoveX(20.f, 1.f)).InsertCallback(0.5f, Note("cb")).SetLoops(2, LoopType::Yoyo);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x_, 10.f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x_, 20.f);
    Frames(2, 0.25f);  // half way back along the second tween
    EXPECT_FLOAT_EQ(x_, 15.f);
    Frames(4, 0.25f);  // back through the first tween
    EXPECT_FLOAT_EQ(x_, 5.f);
    Frames(2, 0.25f);
    EXPECT_EQ(x_, 0.f);
    EXPECT_EQ(events_, (Events{"cb", "cb"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndDelaysCountInTheTimeline) {
    Sequence inner = TweenManager::CreateSequence();
    // The child's delay is part of its length: 0.25 + 0.5 = 0.75. With the outer interval of 0.25
    // before it, the child starts at 0.5 and the closing callback sits at 1.
    inner.Append(Logged("inner", 1.f, 0.5f).SetDelay(0.25f));
    Sequence outer = TweenManager::CreateSequence();
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("after inner"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.f);
    Frames(2, 0.25f);
    EXPECT_EQ(events_, (Events{"inner start"}));
    Frames(2, 0.25f);
    EXPECT_EQ(events_, (Events{"inner start", "inner complete", "after inner"}));
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    ScopedLogCapture log;
    Tween child = MoveX(10.f, 1.f).SetId("child");
    Sequence s = TweenManager::CreateSequence();
    s.Append(child).SetId("seq");
    EXPECT_TRUE(child.IsNested());
    EXPECT_FALSE(TweenManager::IsTweening("child"));  // ids act on root tweens only
    // Killing a nested tween directly only logs a warning; the half-way value after the next frame
    // shows that it still runs.
    child.Kill();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "inside a sequence"));
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x_, 5.f);  // moved once per tick, by the sequence only
    // The count covers the sequence alone, yet its child ends with it.
    EXPECT_EQ(TweenManager::Kill("seq"), 1);
    EXPECT_FALSE(child.IsActive());
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x_, 5.f);
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimeline) {
    Sequence s = TweenManager::CreateSequence();
    s.Append(Logged("A", 4.f, 1.f)).AppendCallback(Note("cb")).Append(Logged("B", 8.f, 1.f));
    Frame(0.25f);
    // The cast selects the overload for pointer ids. The sequence has to be still active after
    // this call for the next line to finish it.
    TweenManager::Complete(static_cast<const void*>(nullptr));  // matches nothing
    // Completing does not jump to the end: what is left is played in timeline order, including the
    // start of a tween whose turn had not come.
    s.Complete();
    EXPECT_EQ(x_, 8.f);
    EXPECT_EQ(events_, (Events{"A start", "A complete", "cb", "B start", "B complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OnlyNewTweensCanJoinAndOnlyBeforeTheStart) {
    ScopedLogCapture log;
    Tween running = MoveX(1.f, 5.f);
    Frame(0.1f);
    Sequence s = TweenManager::CreateSequence();
    s.Append(running);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "already running"));
    EXPECT_FALSE(running.IsNested());

    Tween child = MoveX(1.f, 1.f);
    Sequence other = TweenManager::CreateSequence();
    s.Append(child);
    other.Append(child);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "already nested"));
    s.Append(s);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "contain itself"));
    Sequence a = TweenManager::CreateSequence();
    Sequence b = TweenManager::CreateSequence();
    a.Append(b);
    // The second sequence is already inside the first, so accepting this would close a cycle in
    // which each contains the other.
    b.Append(a);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "nested in another"));
    EXPECT_FALSE(a.IsNested());

    Frame(0.1f);
    s.AppendInterval(3.f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "after the sequence started"));
    // The length counts only the accepted child of 1 s; the refused items, among them the 3 s
    // interval, leave the timeline unchanged.
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
}

TEST_F(SequenceTest, EndlessNestedTweenPlaysOnce) {
    ScopedLogCapture log;
    Sequence s = TweenManager::CreateSequence();
    // A child without an end would give the sequence no finite length, so it is counted and played
    // as one loop.
    s.Append(MoveX(1.f, 1.f).SetLoops(-1));
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "loop forever"));
}

class Dummy : public Object {};

TEST_F(SequenceTest, SequenceTargetDestroyedStopsEverythingQuietly) {
    auto target = std::make_unique<Dummy>();
    Sequence s = TweenManager::CreateSequence();
    s.Append(Logged("A", 1.f, 1.f)).AppendCallback(Note("cb")).SetTarget(target.get());
    s.OnKill(Note("killed"));
    Frame(0.5f);
    // From here on nothing is reported: no completion, no later callback and not even OnKill,
    // because those callbacks may refer to the object that is gone.
    target.reset();
    Frames(4, 0.5f);
    EXPECT_EQ(events_, (Events{"A start"}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(SequenceTest, ThrowingSequenceCallbackIsLoggedAndTheTimelineGoesOn) {
    ScopedLogCapture log;
    Sequence s = TweenManager::CreateSequence();
    // The failing callback sits at position 0, ahead of the tween, so the tween's events show that
    // the exception did not stop the timeline.
    s.AppendCallback([] { throw std::runtime_error("cb failed"); }).Append(Logged("A", 1.f, 0.5f));
    Frames(2, 0.25f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "cb failed"));
    EXPECT_EQ(events_, (Events{"A start", "A complete"}));
}

}  // namespace
}  // namespace engine
