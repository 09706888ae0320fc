/*
 * Steps animators through frames of chosen length and checks which state plays, how far it has got
 * and which events reached a recorder. Setting a parameter only changes its value, and the state
 * follows in the next engine step, while Play switches at once. Progress is read as
 * normalizedTime, which is frame time times animator speed over clip length and keeps counting
 * past 1. All tests but the splash one build their controller from JSON through Make, which points
 * the shared `recorder` at the newest object, so a test with several animators must keep the
 * earlier pointer if it still needs it.
 */
#include "AnimFixture.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"

namespace animtest {
namespace {

using Calls = std::vector<std::string>;

// idle (loops, 1 s) --jump--> jump (0.5 s, holds) --exit 1.0--> idle; Any --hit--> hit.
const char* kJumper = R"({
  "parameters": [{"name": "jump", "type": "Trigger"}, {"name": "hit", "type": "Trigger"},
                 {"name": "grounded", "type": "Bool", "defaultBool": true}],
  "clips": [{"name": "Idle", "length": 1.0}, {"name": "Jump", "length": 0.5}, {"name": "Hit", "length": 0.25}],
  "layers": [{
    "name": "Base Layer", "defaultState": "idle",
    "states": [{"name": "idle", "clip": "Idle", "loop": true}, {"name": "jump", "clip": "Jump"},
               {"name": "hit", "clip": "Hit"}],
    "transitions": [
      {"from": "Any", "to": "hit", "conditions": [{"parameter": "hit", "mode": "If"}]},
      {"from": "idle", "to": "jump", "conditions": [{"parameter": "jump", "mode": "If"},
                                                    {"parameter": "grounded", "mode": "If"}]},
      {"from": "jump", "to": "idle", "hasExitTime": true, "exitTime": 1.0},
      {"from": "hit", "to": "idle", "hasExitTime": true, "exitTime": 1.0}
    ]
  }]
})";

// Uses the splash controller loaded by its path instead of inline JSON. At speed 1/2.5 = 0.4 the
// one-second clip takes 2.5 s, so "show" must still play at 2.4 s and be over at 2.6 s.
TEST_F(AnimScene, SplashShowsOnTriggerAndReturnsAfterItsLengthOverSpeed) {
    ScopedLogCapture capture;
    GameObject* go = scene.CreateGameObject("Splash");
    auto* animator = go->AddComponent<Animator>();
    animator->SetControllerPath("Animations/Splash");
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0u);
    animator->SetSpeed(1.f / 2.5f);

    engine.Steps(5, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("default"));

    animator->SetTrigger("show");
    // The transition is taken at the start of the frame and the whole frame counts for the new
    // state: 0.1 s * 0.4 = 0.04.
    engine.Step(0.1f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("show"));
    EXPECT_TRUE(info.IsName("Base Layer.show"));
    EXPECT_NEAR(info.normalizedTime, 0.04f, 1e-4f);
    // The reported length is that of the clip and is not stretched by the animator's speed.
    EXPECT_FLOAT_EQ(info.length, 1.f);
    EXPECT_FALSE(animator->GetBool("show")) << "the transition consumes the trigger";

    // With the frame above this makes 24 frames, and 2.4 * 0.4 = 0.96 is still short of the exit.
    // Two more frames give 1.04, which passes it.
    engine.Steps(23, 0.1f);  // 2.4 s into show
    EXPECT_EQ(State(*animator), "show");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.96f, 1e-3f);
    engine.Steps(2, 0.1f);  // 2.6 s
    EXPECT_EQ(State(*animator), "default");
    engine.Steps(30, 0.1f);
    EXPECT_EQ(State(*animator), "default") << "a consumed trigger does not fire again";
}

// A trigger is a flag and not a counter: it stays set until a transition that names it is taken or
// ResetTrigger clears it, and setting it twice changes nothing.
TEST_F(AnimScene, TriggersAreConsumedOnceAndOnlyByTheTransitionThatUsesThem) {
    Animator* animator = Make(kJumper);
    animator->SetTrigger("jump");
    animator->SetTrigger("jump");  // set twice, still one jump
    engine.Step(0.1f);
    EXPECT_EQ(State(*animator), "jump");
    // One frame of the jump has already played, so these five bring it to 0.6 s, past its end. The
    // idle frames that follow show that the second SetTrigger left nothing behind.
    engine.Steps(5, 0.1f);  // the jump ends at 0.5 s
    EXPECT_EQ(State(*animator), "idle");
    engine.Steps(5, 0.1f);
    EXPECT_EQ(State(*animator), "idle");

    // Nothing leaving "jump" uses the trigger: it waits, and fires once back in idle.
    animator->SetTrigger("jump");
    // This frame uses up the trigger by entering "jump", so the one set next arrives while "jump"
    // is playing.
    engine.Step(0.1f);
    animator->SetTrigger("jump");
    // The first jump reaches its 0.5 s within these frames, and the waiting trigger then starts a
    // second one without another call.
    engine.Steps(5, 0.1f);
    EXPECT_EQ(State(*animator), "jump") << "the pending trigger jumps again on return";
    // 0.6 s outlasts a 0.5 s jump, however much of the second one has already played.
    engine.Steps(6, 0.1f);
    EXPECT_EQ(State(*animator), "idle");

    // A trigger whose transition is held back by another condition stays set.
    animator->SetBool("grounded", false);
    animator->SetTrigger("jump");
    engine.Steps(3, 0.1f);
    EXPECT_EQ(State(*animator), "idle");
    EXPECT_TRUE(animator->GetBool("jump"));
    // The trigger must be cleared before "grounded" comes back, or the next frame would find both
    // conditions met and jump.
    animator->ResetTrigger("jump");
    animator->SetBool("grounded", true);
    engine.Step(0.1f);
    EXPECT_EQ(State(*animator), "idle");

    // "Any" transitions leave every state.
    animator->SetTrigger("jump");
    engine.Step(0.1f);
    // "hit" is set during a jump, and no transition from "jump" itself names it, so only the "Any"
    // transition can take it. The clip lasts 0.25 s, so after one 0.1 s frame the state is still
    // "hit".
    animator->SetTrigger("hit");
    engine.Step(0.1f);
    EXPECT_EQ(State(*animator), "hit");
    EXPECT_FALSE(animator->GetBool("hit"));
}

// Checks that events are found by the span of time a frame covers and not by its end point, so a
// frame longer than the clip repeats them loop by loop, sorted by time.
TEST_F(AnimScene, EveryEventCrossedInALongFrameFiresOnceInOrderAcrossLoops) {
    // Events listed out of order on purpose; the animator runs 8x so a 0.3 s frame is 2.4 loops.
    Animator* animator = Make(R"({
      "clips": [{"name": "Run", "length": 1.0, "events": [
        {"time": 0.9, "handler": "Step", "argument": "C"}, {"time": 0.2, "handler": "Step", "argument": "A"},
        {"time": 0.5, "handler": "Step", "argument": "B"}]}],
      "layers": [{"states": [{"name": "run", "clip": "Run", "loop": true}]}]
    })");
    animator->SetSpeed(8.f);
    // The span 0 to 2.4 holds two full loops and the start of a third, whose event at 2.2 is the
    // last "A". That makes seven calls.
    engine.Step(0.3f);
    EXPECT_EQ(recorder->calls, (Calls{"Step(A)", "Step(B)", "Step(C)", "Step(A)", "Step(B)", "Step(C)", "Step(A)"}));
    recorder->calls.clear();
    // The span goes on from 2.4, so "A" at 2.2 must not come again: it begins with "B" at 2.5 and
    // ends with "B" at 4.5.
    engine.Step(0.3f);  // 2.4 .. 4.8
    EXPECT_EQ(recorder->calls, (Calls{"Step(B)", "Step(C)", "Step(A)", "Step(B)", "Step(C)", "Step(A)", "Step(B)"}));
    // A looping state does not wrap its normalizedTime: 4.8 means four full loops and 0.8 of the
    // fifth.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.8f, 1e-4f);

    // Small frames see each event exactly once too.
    recorder->calls.clear();
    animator->SetSpeed(1.f);
    // "C" falls at 4.9 and "A" at 5.2, each inside one of the two runs. "B" at 5.5 is not reached.
    engine.Steps(20, 0.01f);  // 4.8 .. 5.0
    engine.Steps(30, 0.01f);  // 5.0 .. 5.3
    EXPECT_EQ(recorder->calls, (Calls{"Step(C)", "Step(A)"}));
}

// Covers the limits of a clip: an event at time 0, one exactly at the end, and a frame whose
// remaining time is carried over into the next state.
TEST_F(AnimScene, EventsAtTheEdgesAndAcrossAnExitTimeTransitionInOneFrame) {
    Animator* animator = Make(R"({
      "clips": [
        {"name": "Attack", "length": 0.5, "events": [{"time": 0.0, "handler": "Swing"}, {"time": 0.1, "handler": "Hit"},
                                                     {"time": 0.5, "handler": "End"}]},
        {"name": "Idle", "length": 1.0, "events": [{"time": 0.0, "handler": "IdleStart"},
                                                   {"time": 0.25, "handler": "IdleQuarter"}]}],
      "layers": [{"defaultState": "attack",
        "states": [{"name": "idle", "clip": "Idle", "loop": true}, {"name": "attack", "clip": "Attack"}],
        "transitions": [{"from": "attack", "to": "idle", "hasExitTime": true, "exitTime": 1.0}]}]
    })");
    animator->SetSpeed(4.f);
    // "End" sits at 0.5 s, the same moment as the exit, and must fire before the state is left.
    // The remaining 0.5 s then plays in idle, which fires its own events at 0 and 0.25.
    engine.Step(0.25f);  // 1 s of clip time: 0.5 in attack, then 0.5 in idle
    EXPECT_EQ(recorder->calls, (Calls{"Swing", "Hit", "End", "IdleStart", "IdleQuarter"}));
    EXPECT_EQ(State(*animator), "idle");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    // An event at the very start fires on entry and on each wrap, once.
    recorder->calls.clear();
    // The wrap at 1.0 fires "IdleStart" again and 1.25 fires "IdleQuarter". The event at 0.25 was
    // passed in the frame before.
    engine.Step(0.25f);  // idle 0.5 .. 1.5
    EXPECT_EQ(recorder->calls, (Calls{"IdleStart", "IdleQuarter"}));

    // A clip that holds at its end fires its last event once, not every frame it holds.
    recorder->calls.clear();
    animator->Play("attack", 0, 0.f);
    animator->SetSpeed(1.f);
    // Make moves `recorder` to the new object, so the check below sees the holder's events alone.
    // Those of the restarted attack go to the first recorder.
    Animator* holder = Make(R"({
      "clips": [{"name": "Once", "length": 0.5, "events": [{"time": 0.5, "handler": "Done"}]}],
      "layers": [{"states": [{"name": "once", "clip": "Once"}]}]
    })", "Holder");
    // One second on a 0.5 s clip without a loop or a way out: the state stays and its
    // normalizedTime runs on past 1, but the end is crossed only once.
    engine.Steps(10, 0.1f);
    EXPECT_EQ(recorder->calls, (Calls{"Done"}));
    EXPECT_GT(holder->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
    EXPECT_EQ(State(*holder), "once");
}

// Runs one controller through each comparison mode. Several transitions can match at once, and
// then the one listed first is taken, so their order in the JSON is part of the test.
TEST_F(AnimScene, ConditionsCompareParametersByMode) {
    const char* controller = R"({
      "parameters": [{"name": "speed", "type": "Float"}, {"name": "lives", "type": "Int", "defaultInt": 3},
                     {"name": "won", "type": "Bool"}],
      "layers": [{"defaultState": "idle",
        "states": [{"name": "idle", "loop": true}, {"name": "run"}, {"name": "crawl"}, {"name": "dead"},
                   {"name": "alive"}, {"name": "party"}, {"name": "sulk"}],
        "transitions": [
          {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5}]},
          {"from": "idle", "to": "crawl", "conditions": [{"parameter": "speed", "mode": "Less", "threshold": -0.5}]},
          {"from": "idle", "to": "dead", "conditions": [{"parameter": "lives", "mode": "Equals", "threshold": 0}]},
          {"from": "idle", "to": "alive", "conditions": [{"parameter": "lives", "mode": "NotEqual", "threshold": 3}]},
          {"from": "idle", "to": "party", "conditions": [{"parameter": "won", "mode": "If"}]},
          {"from": "idle", "to": "sulk", "conditions": [{"parameter": "won", "mode": "IfNot"},
                                                        {"parameter": "lives", "mode": "Less", "threshold": 3}]}
        ]}]
    })";
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // With no lives, "dead" (equals 0), "alive" (not 3) and "sulk" (not won, fewer than 3) all
    // match, and "dead" wins as the first in the list. With nothing set, "sulk" is held back only
    // because lives start at 3. A speed of exactly 0.5 does not count as greater than 0.5.
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "idle"},
        {"speed above", [](Animator& a) { a.SetFloat("speed", 0.6f); }, "run"},
        {"speed at the threshold", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "idle"},
        {"speed below", [](Animator& a) { a.SetFloat("speed", -1.f); }, "crawl"},
        {"no lives", [](Animator& a) { a.SetInteger("lives", 0); }, "dead"},
        {"more lives", [](Animator& a) { a.SetInteger("lives", 5); }, "alive"},
        {"won", [](Animator& a) { a.SetBool("won", true); }, "party"},
        {"wrong type is ignored", [](Animator& a) { a.SetBool("speed", true); }, "idle"},
    };
    for (const auto& c : cases) {
        Animator* animator = Make(controller, c.name);
        c.set(*animator);
        engine.Step(0.02f);
        EXPECT_EQ(State(*animator), c.expected) << c.name;
        // The animators of all cases share one scene, so a finished one is switched off before the
        // next case steps the engine.
        animator->GetGameObject().SetActive(false);
    }
}

// An event is offered to the object's components in the order they were added until one returns
// true. If none does, a warning is logged once for that handler name.
TEST_F(AnimScene, UnhandledEventsWarnOncePerHandlerAndHandlersAreTriedInTurn) {
    ScopedLogCapture capture;
    Animator* animator = Make(R"({
      "clips": [{"name": "Loop", "length": 0.1, "events": [{"time": 0.05, "handler": "Nobody"},
                                                          {"time": 0.06, "handler": "Second"}]}],
      "layers": [{"states": [{"name": "loop", "clip": "Loop", "loop": true}]}]
    })");
    // An empty `handles` would take every event, so the first recorder is given a name that never
    // comes and passes both events on.
    recorder->handles = {"First"};
    auto* second = animator->GetGameObject().AddComponent<EventRecorder>();
    second->handles = {"Second"};
    auto* third = animator->GetGameObject().AddComponent<EventRecorder>();
    third->handles = {"Second"};
    // Each 0.1 s frame is one full loop of the clip, so both events come ten times: ten calls for
    // "Second", but a single warning for "Nobody".
    engine.Steps(10, 0.1f);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(second->calls.size(), 10u);
    EXPECT_TRUE(third->calls.empty()) << "the first component that takes an event ends its search";
    EXPECT_EQ(capture->Count(LogLevel::Warning, "Animation event 'Nobody' on 'Hero' has no receiver"), 1u);
}

// Runs five animators side by side on the same frames, so a difference in progress comes from the
// mode, speed or enabled flag alone. Their state has no clip and advances as if it were one second
// long.
TEST_F(AnimScene, UpdateModesSpeedAndEnabled) {
    const char* loop = R"({"layers": [{"states": [{"name": "loop", "loop": true}]}]})";
    Animator* normal = Make(loop, "Normal");
    Animator* unscaled = Make(loop, "Unscaled");
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Animator* physics = Make(loop, "Physics");
    physics->SetUpdateMode(AnimatorUpdateMode::AnimatePhysics);
    Animator* still = Make(loop, "Still");
    still->SetSpeed(0.f);
    Animator* off = Make(loop, "Off");
    off->SetEnabled(false);

    engine.Steps(5, 0.1f);
    auto n = [&](Animator* a) { return a->GetCurrentAnimatorStateInfo(0).normalizedTime; };
    EXPECT_NEAR(n(normal), 0.5f, 1e-4f);
    EXPECT_NEAR(n(unscaled), 0.5f, 1e-4f);
    // The tolerance leaves room for one fixed step of 0.02 s that has not run yet when the frame
    // ends.
    EXPECT_NEAR(n(physics), 0.5f, 0.021f);  // whole fixed steps of 0.02 s
    EXPECT_FLOAT_EQ(n(still), 0.f);
    EXPECT_FLOAT_EQ(n(off), 0.f);

    // With scaled time stopped, only the unscaled animator moves on, from 0.5 to 1.0. The physics
    // one stands still together with the normal one.
    Time::SetTimeScale(0.f);
    engine.Steps(5, 0.1f);
    EXPECT_NEAR(n(normal), 0.5f, 1e-4f);
    EXPECT_NEAR(n(unscaled), 1.0f, 1e-4f);
    EXPECT_NEAR(n(physics), 0.5f, 0.021f);
    // The scale is set through a static call and not on this engine, so the test puts it back
    // itself.
    Time::SetTimeScale(1.f);

    ScopedLogCapture capture;
    // A negative speed is refused with an error and the earlier value of 1 stays in force.
    normal->SetSpeed(-1.f);
    EXPECT_FLOAT_EQ(normal->Speed(), 1.f);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "speed -1 refused"));
}

// Play acts without an engine step, even from inside an event handler, so the event loop must
// notice after each call that its state or its whole object is gone.
TEST_F(AnimScene, PlaySwitchesAtOnceAndHandlersMayStopTheFrame) {
    ScopedLogCapture capture;
    Animator* animator = Make(kJumper);
    engine.Steps(3, 0.1f);
    animator->Play("idle");  // already playing: goes on
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
    // An explicit start time restarts even the state that is already playing, unlike the call
    // without one above.
    animator->Play("idle", 0, 0.f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    animator->Play("jump");
    EXPECT_EQ(State(*animator), "jump");
    // An unknown state leaves the current one playing, and asking twice for the same name warns
    // once.
    animator->Play("fly");
    animator->Play("fly");
    EXPECT_EQ(State(*animator), "jump");
    EXPECT_EQ(capture->Count(LogLevel::Warning, "state 'fly' not found"), 1u);
    // The controller has one layer, so index 3 is out of range and gives an info with an empty
    // name.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).name, "");

    // A handler that switches state ends that frame's events of the old state.
    Animator* combo = Make(R"({
      "clips": [{"name": "Combo", "length": 1.0, "events": [{"time": 0.1, "handler": "One"},
                 {"time": 0.2, "handler": "Two"}, {"time": 0.3, "handler": "Three"}]}],
      "layers": [{"states": [{"name": "combo", "clip": "Combo"}, {"name": "rest", "loop": true}]}]
    })", "Combo");
    // The pointer is kept here because the next Make moves `recorder` on to another object.
    EventRecorder* comboRecorder = recorder;
    comboRecorder->onEvent = [combo](const std::string& h) {
        if (h == "Two") combo->Play("rest");
    };
    // The 0.3 s frame reaches all three events, but "Two" switches to "rest" and "Three" is
    // dropped. "Two" is still recorded, as the recorder writes the call down before it runs
    // onEvent.
    engine.Step(0.3f);
    EXPECT_EQ(comboRecorder->calls, (Calls{"One", "Two"}));
    EXPECT_EQ(State(*combo), "rest");

    // A handler that destroys the object at once: no more events, no crash.
    Animator* doomed = Make(R"({
      "clips": [{"name": "Fall", "length": 1.0, "events": [{"time": 0.1, "handler": "Die"}, {"time": 0.2, "handler": "Late"}]}],
      "layers": [{"states": [{"name": "fall", "clip": "Fall"}]}]
    })", "Doomed");
    EventRecorder* doomedRecorder = recorder;
    // The recorder is destroyed along with its object, so the calls are gathered in a local list
    // that can still be read afterwards.
    Calls seen;
    doomedRecorder->onEvent = [&seen, doomed](const std::string& h) {
        seen.push_back(h);
        if (h == "Die") Lifecycle::DestroyImmediate(doomed->GetGameObject());
    };
    engine.Step(0.3f);
    EXPECT_EQ(seen, (Calls{"Die"}));
}

// Feeds in a controller with a fault in nearly every part. Each fault is logged as an error, then
// the value is replaced or the entry dropped, and what remains must still run.
TEST_F(AnimScene, BadControllerDataIsReportedAndLeftOut) {
    ScopedLogCapture capture;
    Animator* animator = Make(R"({
      "parameters": [{"name": "go", "type": "Trigger"}, {"name": "n", "type": "Int"}],
      "clips": [{"name": "Zero", "length": 0, "events": [{"time": 5, "handler": "Late"}, {"time": 0.5, "handler": ""}]}],
      "layers": [{"defaultState": "missing",
        "states": [{"name": "a", "clip": "Zero", "loop": true}, {"name": "b", "clip": "NoSuchClip", "speed": -2}],
        "transitions": [
          {"from": "a", "to": "nowhere", "conditions": [{"parameter": "go", "mode": "If"}]},
          {"from": "ghost", "to": "b", "conditions": [{"parameter": "go", "mode": "If"}]},
          {"from": "a", "to": "b", "conditions": [{"parameter": "unknown", "mode": "If"}]},
          {"from": "a", "to": "b", "conditions": [{"parameter": "n", "mode": "If"}]},
          {"from": "a", "to": "b"},
          {"from": "a", "to": "b", "hasExitTime": true, "exitTime": -1},
          {"from": "a", "to": "b", "conditions": [{"parameter": "go", "mode": "If"}]}
        ]}]
    })");
    const AnimatorController& c = *animator->Controller();
    // Six of the seven transitions are faulty in one way each: target, source, unknown parameter,
    // mode that does not fit an Int, no condition at all, negative exit time. Only the last one,
    // from "a" to "b" on "go", survives.
    EXPECT_EQ(c.Layers()[0].transitions.size(), 1u) << "only the sound transition is kept";
    // The zero length becomes 1, and the event at 5 is moved to the new end at 1. The event with
    // an empty handler is dropped, which leaves one.
    EXPECT_FLOAT_EQ(c.Clips()[0].length, 1.f);
    ASSERT_EQ(c.Clips()[0].events.size(), 1u);
    EXPECT_FLOAT_EQ(c.Clips()[0].events[0].time, 1.f);
    // The refused speed of -2 falls back to 1.
    EXPECT_FLOAT_EQ(c.Layers()[0].states[1].speed, 1.f);
    // The texts checked below make eleven errors. The count is a lower limit, so further reports,
    // such as one for the speed, do not break the test.
    EXPECT_GE(capture->Count(LogLevel::Error, "Animator controller 'Hero.controller'"), 11u);
    for (const char* text : {"length 0", "outside the clip", "names no handler", "clip 'NoSuchClip' not found",
                             "default state 'missing'", "unknown target state", "unknown source state",
                             "unknown parameter 'unknown'", "does not fit its type", "neither conditions nor an exit time",
                             "exit time -1"}) {
        EXPECT_TRUE(capture->Contains(LogLevel::Error, text)) << text;
    }

    // The default state does not exist, so the first state in the list is used.
    EXPECT_EQ(State(*animator), "a");
    animator->SetTrigger("go");
    // "n" is an Int, so SetFloat is refused. The second call with another value adds no second
    // warning, as the count below shows.
    animator->SetFloat("n", 1.f);
    animator->SetFloat("n", 2.f);
    animator->SetInteger("nothing", 1);
    EXPECT_EQ(capture->Count(LogLevel::Warning, "parameter 'n' is not a float"), 1u);
    EXPECT_EQ(capture->Count(LogLevel::Warning, "parameter 'nothing' does not exist"), 1u);
    // "go" was set before the refused calls and is still set, so the one remaining transition is
    // taken.
    engine.Step(0.1f);
    EXPECT_EQ(State(*animator), "b");

    // A missing controller leaves the animator idle, with one error.
    GameObject* go = scene.CreateGameObject("NoController");
    auto* lost = go->AddComponent<Animator>();
    lost->SetControllerPath("Animations/DoesNotExist");
    // Three frames without a controller must neither fail nor repeat the load error.
    engine.Steps(3, 0.1f);
    EXPECT_EQ(lost->Controller(), nullptr);
    EXPECT_EQ(lost->GetCurrentAnimatorStateInfo(0).name, "");
    EXPECT_EQ(capture->Count(LogLevel::Error, "Animator controller 'Animations/DoesNotExist' not found"), 1u);
}

}  // namespace
}  // namespace animtest
