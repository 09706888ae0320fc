/*
 * Checks single tweens: when they start and end, how loops, delays, pauses and time scale change
 * their progress, and how they are found and stopped. Each test creates tweens, advances time in
 * frames or fixed steps, then compares the moved value and the callback counts. The call that
 * creates a tween neither moves the value nor fires a callback; both wait for a tick. Options such
 * as delay and loops are therefore set on the returned handle before the next frame. A destroyed
 * target ends its tween without callbacks, unlike Kill, which reports through OnKill.
 */
#include "TweenTestFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

class TweenTiming : public test::TweenTestFixture {};

TEST_F(TweenTiming, CompletesOnTheTickThatReachesTheEndAndNeverInTheCreatingCall) {
    int completes = 0;
    Tween t = MoveX(10.f, 1.f).OnComplete([&] { ++completes; });
    EXPECT_EQ(x_, 0.f);
    EXPECT_EQ(completes, 0);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(x_, 7.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());
    Frame(0.25f);
    EXPECT_EQ(x_, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Frame(0.25f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, TenthsOfASecondAddUpToTheEndOnTheTenthFrame) {
    int completes = 0;
    MoveX(1.f, 1.f).OnComplete([&] { ++completes; });
    // 0.1 has no exact binary form, so a running sum can land slightly beside 1. The end must
    // neither come on the ninth frame nor slip to an eleventh.
    Frames(9, 0.1f);
    EXPECT_EQ(completes, 0);
    Frame(0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x_, 1.f);
}

TEST_F(TweenTiming, ZeroDurationWaitsForTheNextTick) {
    int completes = 0;
    MoveX(3.f, 0.f).OnComplete([&] { ++completes; });
    TweenManager::DelayedCall(0.f, [&] { ++completes; });
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(x_, 0.f);
    // The tick itself ends a tween of length zero, so no time has to pass. Creating it must not,
    // since callbacks set on the returned handle would come too late.
    Frame(0.f);  // even a frame with no time
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(x_, 3.f);
}

TEST_F(TweenTiming, TweenMadeInsideACallbackStartsAtTheFollowingTick) {
    int innerCompletes = 0;
    // A tween made while the manager is ticking is not advanced in that tick. Otherwise the call
    // with zero delay would fire in the same frame, and callbacks that create such tweens could go
    // on without end.
    MoveX(1.f, 0.5f).OnComplete([&] {
        TweenManager::DelayedCall(0.f, [&] { ++innerCompletes; }, false);
    });
    Frame(0.5f);
    EXPECT_EQ(innerCompletes, 0);
    Frame(0.01f);
    EXPECT_EQ(innerCompletes, 1);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
    Tween t = Logged("t", 10.f, 1.f).SetDelay(0.5f);
    Frame(0.25f);
    EXPECT_TRUE(events_.empty());
    // The tween starts from 4, so half way it reads 4 + (10-4)*0.5 = 7. A start value taken at
    // creation would be 0 and give 5.
    x_ = 4.f;  // something else moved the value during the delay
    Frame(0.25f);
    EXPECT_EQ(events_, std::vector<std::string>{"t start"});
    EXPECT_FLOAT_EQ(x_, 4.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x_, 7.f);
    Frame(0.5f);
    EXPECT_EQ(x_, 10.f);
    EXPECT_EQ(events_.back(), "t complete");
    // The reported duration includes the delay: 0.5 + 1.
    EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
}

TEST_F(TweenTiming, TimingIsFrozenOnceTheTweenRuns) {
    ScopedLogCapture log;
    Tween t = MoveX(10.f, 1.f);
    Frame(0.5f);
    // Both changes come after the first tick and are ignored, so the tween still ends after its
    // original 1 s.
    t.SetDelay(5.f).SetLoops(3);
    Frame(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "SetDelay ignored"));
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float elapsed;
    float expected;
    // The end of the last loop counts as a step too, so three finished loops give 3 steps beside
    // the one completion.
    int stepCompletes;
    bool complete;
};

// The fixture already derives from Test, so only the parameter interface is added.
class TweenLoops : public test::TweenTestFixture, public ::testing::WithParamInterface<LoopCase> {};

// One loop lasts 1 s and runs from 0 to 10. In the endless yoyo row, 10.5 s are ten whole loops
// and half of the eleventh. Odd-numbered loops run forward, so the value is 5 with 10 steps. In
// the 1.25 s yoyo row the second loop runs back a quarter, 10 - 2.5 = 7.5.
TEST_P(TweenLoops, ValueAndStepsAfterElapsedTime) {
    const auto& c = GetParam();
    int steps = 0;
    int completes = 0;
    Tween t = MoveX(10.f, 1.f)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    // The elapsed times in the table are multiples of 0.25, so the cast drops nothing: 7.75 s give
    // 31 frames. A time between two multiples would be cut short without notice.
    const int frames = static_cast<int>(c.elapsed / 0.25f);
    Frames(frames, 0.25f);
    EXPECT_FLOAT_EQ(x_, c.expected) << c.name;
    EXPECT_EQ(steps, c.stepCompletes) << c.name;
    EXPECT_EQ(completes, c.complete ? 1 : 0) << c.name;
    EXPECT_EQ(t.IsActive(), !c.complete) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{"restart 3 ends at end", 3, LoopType::Restart, 3.f, 10.f, 3, true},
                      LoopCase{"restart 2 middle of the second", 2, LoopType::Restart, 1.5f, 5.f, 1, false},
                      LoopCase{"restart 2 start of the second", 2, LoopType::Restart, 1.25f, 2.5f, 1, false},
                      LoopCase{"yoyo 2 ends at start", 2, LoopType::Yoyo, 2.f, 0.f, 2, true},
                      LoopCase{"yoyo 3 ends at end", 3, LoopType::Yoyo, 3.f, 10.f, 3, true},
                      LoopCase{"yoyo 2 on the way back", 2, LoopType::Yoyo, 1.25f, 7.5f, 1, false},
                      LoopCase{"endless yoyo keeps going", -1, LoopType::Yoyo, 10.5f, 5.f, 10, false},
                      LoopCase{"endless restart keeps going", -1, LoopType::Restart, 7.75f, 7.5f, 7, false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the spaces are replaced:
        // "yoyo 2 ends at start" becomes "yoyo_2_ends_at_start".
        std::string n = info.param.name;
        for (auto& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST_F(TweenTiming, ALongFrameCrossesSeveralLoopsAtOnce) {
    int steps = 0;
    int completes = 0;
    MoveX(10.f, 1.f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Frame(0.3333f);
    // The total passes the 3 s of three loops within the first one's remainder and beyond. Each
    // loop end crossed is still reported, while completion comes once and the surplus time is
    // dropped.
    Frame(5.f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x_, 10.f);
}

TEST_F(TweenTiming, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    int completes = 0;
    Tween t = MoveX(10.f, 1.f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Frames(6, 0.25f);  // half way back in the second loop
    EXPECT_FLOAT_EQ(x_, 5.f);
    // With no last loop to jump to, the current one decides the final value. The second yoyo loop
    // runs backwards, so it ends at 0 and not at 10.
    t.Complete();
    EXPECT_EQ(x_, 0.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, EndlessZeroLengthTweenPlaysOnceInsteadOfHanging) {
    ScopedLogCapture log;
    int steps = 0;
    // A loop of length zero uses up no time, so repeating it endlessly would never leave the tick.
    // It is logged and played once.
    MoveX(2.f, 0.f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Frame(0.1f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(x_, 2.f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "endless loops of a zero-length tween"));
}

struct ModeCase {
    const char* name;
    TweenUpdateMode mode;
    bool movesAtTimeScaleZero;
};

class TweenModes : public test::TweenTestFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TweenModes, AgainstTimeScaleZero) {
    const auto& c = GetParam();
    Time::SetTimeScale(0.f);
    MoveX(10.f, 1.f).SetUpdate(c.mode);
    // Five frames of 0.1 s are half of the 1 s tween, so the unscaled row reaches 5. The fixed row
    // stays at 0, because it gets no fixed step and frames alone do not move it.
    for (int i = 0; i < 5; ++i) {
        if (Time::TimeScale() > 0.f) FixedStep();  // the loop runs no fixed step while time stands still
        Frame(0.1f);
    }
    if (c.movesAtTimeScaleZero) {
        EXPECT_FLOAT_EQ(x_, 5.f) << c.name;
    } else {
        EXPECT_EQ(x_, 0.f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TweenModes,
                         ::testing::Values(ModeCase{"Normal", TweenUpdateMode::Normal, false},
                                           ModeCase{"Fixed", TweenUpdateMode::Fixed, false},
                                           ModeCase{"Unscaled", TweenUpdateMode::Unscaled, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTiming, FixedTweensMoveOnlyInFixedStepsByTheFixedStep) {
    // The expected value below rests on this step length: ten steps of 0.02 s are 0.2 of the
    // tween. The 0.5 s frame before them adds nothing.
    ASSERT_EQ(Time::FixedDeltaTime(), 0.02f);
    MoveX(1.f, 1.f).SetUpdate(TweenUpdateMode::Fixed);
    Frame(0.5f);
    EXPECT_EQ(x_, 0.f);
    for (int i = 0; i < 10; ++i) FixedStep();
    EXPECT_NEAR(x_, 0.2f, 1e-5f);
}

TEST_F(TweenTiming, HalfTimeScaleHalvesNormalTweensOnly) {
    Time::SetTimeScale(0.5f);
    float unscaled = 0.f;
    MoveX(10.f, 1.f);
    TweenManager::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Half a second of unscaled time is a quarter of a second at scale 0.5, hence 2.5 for the
    // normal tween and 5 for the unscaled one.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x_, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 5.f);
}

TEST_F(TweenTiming, DelayedCallIgnoresTimeScaleUnlessAsked) {
    Time::SetTimeScale(0.f);
    int unscaled = 0;
    int scaled = 0;
    TweenManager::DelayedCall(0.5f, [&] { ++unscaled; });
    // The last argument turns on the time scale's effect, and at scale 0 this call never becomes
    // due. Without it the call runs on unscaled time and fires on the fifth frame.
    TweenManager::DelayedCall(0.5f, [&] { ++scaled; }, false);
    Frames(5, 0.1f);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTiming, PauseAndPlay) {
    Tween t = MoveX(10.f, 1.f).SetId("walk");
    Frame(0.25f);
    t.Pause();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x_, 2.5f);
    // A paused tween still counts as tweening; only IsPlaying tells the difference. Time spent
    // paused is not made up later, so after Play the value goes on from 2.5.
    EXPECT_TRUE(TweenManager::IsTweening("walk"));
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x_, 5.f);
    // The calls by id return how many tweens they acted on.
    EXPECT_EQ(TweenManager::Pause("walk"), 1);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x_, 5.f);
    EXPECT_EQ(TweenManager::Play("walk"), 1);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x_, 7.5f);
}

TEST_F(TweenTiming, VectorAndColourTweens) {
    glm::vec3 position{0.f};
    glm::vec4 colour{1.f, 1.f, 1.f, 1.f};
    glm::vec2 size{2.f, 2.f};
    TweenManager::To([&] { return position; }, [&](glm::vec3 v) { position = v; }, glm::vec3{2.f, 4.f, -6.f}, 1.f)
        .SetEase(Ease::Linear);
    TweenManager::To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4{1.f, 0.f, 0.f, 0.f}, 1.f)
        .SetEase(Ease::Linear);
    TweenManager::To([&] { return size; }, [&](glm::vec2 v) { size = v; }, glm::vec2{4.f, 0.f}, 1.f)
        .SetEase(Ease::Linear);
    // Each component is interpolated on its own: half way, y goes from 0 towards 4 and reads 2,
    // while alpha goes from 1 towards 0 and reads 0.5.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(position.y, 2.f);
    EXPECT_FLOAT_EQ(position.z, -3.f);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(size.x, 3.f);
    Frame(0.5f);
    // The last tick has to give the exact target, so no tolerance is used here.
    EXPECT_EQ(position, (glm::vec3{2.f, 4.f, -6.f}));
    EXPECT_EQ(colour, (glm::vec4{1.f, 0.f, 0.f, 0.f}));
}

TEST_F(TweenTiming, CurveEaseIsReadAcrossTheCurveRange) {
    // Goes to 1 in the first half of the curve's own time range, back to 0.5 at its end.
    MoveX(10.f, 1.f).SetEase(AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}, {2, 0.5f, 0, 0}}));
    // Tween progress is stretched over the curve's range of 0 to 2, so progress 0.5 reads the
    // curve at time 1, where it is 1.
    Frame(0.5f);
    EXPECT_NEAR(x_, 10.f, 1e-4f);
    // At the end the curve's last key decides: 0.5 of the way from 0 to 10 is 5, not the tween's
    // target value.
    Frame(0.5f);
    EXPECT_NEAR(x_, 5.f, 1e-4f);
}

TEST_F(TweenTiming, ThrowingCallbacksAreLoggedAndTheOthersGoOn) {
    ScopedLogCapture log;
    int completes = 0;
    float y = 0.f;
    MoveX(1.f, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completes; });
    TweenManager::To([&] { return y; }, [&](float v) { y = v; }, 2.f, 0.5f).OnComplete([&] { ++completes; });
    // One frame covers the whole length, so OnUpdate throws once. The same tween still completes,
    // and so does the one after it.
    Frame(0.5f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(y, 2.f);
    EXPECT_EQ(log->Count(LogLevel::Error, "Exception in tween OnUpdate: boom"), 1u);
}

TEST_F(TweenTiming, ThrowingSetterStopsThatTweenWithOneError) {
    ScopedLogCapture log;
    int completes = 0;
    TweenManager::To([] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1.f)
        .SetId("bad")
        .OnComplete([&] { ++completes; });
    // A setter that throws ends the tween, unlike a throwing callback. Otherwise the error would
    // return with every tick, and OnComplete would fire for a value that was never written.
    Frames(8, 0.25f);
    EXPECT_EQ(log->Count(LogLevel::Error, "bad setter"), 1u);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(TweenManager::IsTweening("bad"));
}

TEST_F(TweenTiming, BadArgumentsAreLoggedAndSafe) {
    ScopedLogCapture log;
    Tween none = TweenManager::To(std::function<float()>{}, [](float) {}, 1.f, 1.f);
    EXPECT_FALSE(none.IsValid());
    // The failed creation returns a handle without a tween. Calls on it do nothing but return a
    // handle, so a chain needs no check in between.
    none.SetEase(Ease::InQuad).SetLoops(2).OnComplete([] {}).Kill();  // all harmless
    int completes = 0;
    // A negative duration is logged and treated as zero, so the tween completes on the next tick.
    MoveX(1.f, -3.f).OnComplete([&] { ++completes; });
    Frame(0.01f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "getter and a setter"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "duration -3"));
}

// The parameter tells whether Kill first completes the tweens or leaves their values where they
// are.
class TweenKill : public test::TweenTestFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TweenKill, ById) {
    const bool complete = GetParam();
    float a2 = 0.f;
    int completes = 0;
    int kills = 0;
    MoveX(10.f, 1.f).SetId("a").OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    // One id is given as a literal and the other as a std::string; both match because string ids
    // are compared by their text.
    TweenManager::To([&] { return a2; }, [&](float v) { a2 = v; }, 4.f, 1.f)
        .SetId(std::string("a"))
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    float b = 0.f;
    TweenManager::To([&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f).SetId("b").SetEase(Ease::Linear);
    Frame(0.5f);
    const float xBefore = x_;

    EXPECT_EQ(TweenManager::Kill("a", complete), 2);
    // OnKill runs in both modes, and after OnComplete where the kill completes was asked for, once
    // per tween.
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(completes, complete ? 2 : 0);
    if (complete) {
        EXPECT_EQ(x_, 10.f);
        EXPECT_EQ(a2, 4.f);
    } else {
        EXPECT_EQ(x_, xBefore);
    }
    EXPECT_FALSE(TweenManager::IsTweening("a"));
    EXPECT_TRUE(TweenManager::IsTweening("b"));
    // The killed tweens are no longer found, so a repeated kill returns 0 and fires nothing again.
    EXPECT_EQ(TweenManager::Kill("a", complete), 0);
    Frame(0.5f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(kills, 2);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutComplete, TweenKill, ::testing::Bool());

TEST_F(TweenTiming, StringIdsAndOwnerIdsAreSeparate) {
    int owner = 0;
    const char* literal = "shake";
    MoveX(1.f, 1.f).SetId(literal);  // a literal is a string id, not a pointer id
    MoveX(1.f, 1.f).SetId(&owner);
    // The cast asks for a pointer id with the literal's address, which must not match although the
    // same characters are in use as a string id.
    EXPECT_FALSE(TweenManager::IsTweening(static_cast<const void*>(literal)));
    EXPECT_TRUE(TweenManager::IsTweening("shake"));
    EXPECT_TRUE(TweenManager::IsTweening(&owner));
    EXPECT_EQ(TweenManager::Kill(&owner), 1);
    EXPECT_TRUE(TweenManager::IsTweening("shake"));
    EXPECT_EQ(TweenManager::Complete("shake"), 1);
    EXPECT_EQ(x_, 1.f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTiming, KillFromInsideItsOwnCallback) {
    int updates = 0;
    int completes = 0;
    // Declared first so that the callback can capture it. The callback runs only in a later tick,
    // when the handle has been assigned.
    Tween t;
    t = MoveX(10.f, 1.f).OnUpdate([&] {
        if (++updates == 2) t.Kill();
    }).OnComplete([&] { ++completes; });
    // Eight frames cover twice the tween's length, so it would complete if the kill on the second
    // update had no effect.
    Frames(8, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTiming, ResetFromInsideACallbackIsSafe) {
    // This empties the manager while it is still ticking. The second tween goes as well, so the
    // running tick must not rely on entries that were there when it began.
    MoveX(1.f, 0.25f).OnComplete([] { TweenManager::Reset(); });
    MoveX(5.f, 1.f);
    Frames(3, 0.25f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

class Dummy : public Object {};

class TweenTarget : public test::TweenTestFixture {};

TEST_F(TweenTarget, TargetDestroyedStopsTheTweenQuietly) {
    auto target = std::make_unique<Dummy>();
    int updates = 0;
    int other = 0;
    Tween t = MoveX(10.f, 1.f)
                  .SetTarget(Ref<Dummy>(target.get()))
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++other; })
                  .OnKill([&] { ++other; })
                  .OnStepComplete([&] { ++other; });
    // Only the address is kept, taken before the object is destroyed, to look the tween up by its
    // target afterwards.
    const void* owner = target.get();
    Frame(0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(TweenManager::IsTweening(owner));
    target.reset();
    // The tween counts as inactive from the moment its target is gone, without waiting for a tick
    // to notice.
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(TweenManager::IsTweening(owner));
    const float frozen = x_;
    Frames(8, 0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(x_, frozen);
    // Complete and Kill on the leftover handle must not bring the callbacks back, since these may
    // use the destroyed target.
    t.Complete();  // too late: nothing fires
    t.Kill(true);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTarget, TargetDestroyedByAnUpdateCallbackGetsNoCompletion) {
    auto target = std::make_unique<Dummy>();
    int completes = 0;
    MoveX(10.f, 0.5f)
        .SetLink(target->LifeToken())
        .OnUpdate([&] { target.reset(); })
        .OnComplete([&] { ++completes; });
    // This one frame both updates and would complete the tween. The target dies in OnUpdate, so
    // its life has to be checked again before completion is reported.
    Frame(0.5f);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTarget, KillByTargetObject) {
    Dummy target;
    // Setting a target also makes the tween findable by the object's address, whether it was given
    // as a plain pointer or as a Ref.
    MoveX(10.f, 1.f).SetTarget(&target);
    MoveX(10.f, 1.f).SetTarget(Ref<Dummy>(&target));
    EXPECT_EQ(TweenManager::Kill(&target), 2);
}

TEST_F(TweenTarget, TargetAlreadyGoneStopsAtFirstTick) {
    Ref<Dummy> gone;
    {
        Dummy d;
        gone = Ref<Dummy>(&d);
    }
    int starts = 0;
    // With zero length the tween would start and end in the first tick. The target is checked
    // before either, so OnStart does not run and the value stays untouched.
    MoveX(1.f, 0.f).SetTarget(gone).OnStart([&] { ++starts; });
    Frame(0.1f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(x_, 0.f);
}

}  // namespace
}  // namespace engine
