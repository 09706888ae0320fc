/*
 * Checks how blend trees turn parameter values into motion weights, and how an Animator plays
 * trees, cross-fades, layers and clip events. The weight tests call BlendTree::Weights directly on
 * trees built in code. The others pass inline JSON to Make, move time with engine.Step and compare
 * state info, weights and the handler calls gathered in recorder->calls. Parameters and triggers
 * are set before the step that acts on them, while CrossFade and Play show in the state info
 * without a step in between.
 */
#include "AnimFixture.h"

#include "engine/anim/BlendTree.h"

#include <numeric>

namespace animtest {
namespace {

using Calls = std::vector<std::string>;

// Children keep the order given and blendType keeps its default, which the tests below rely on
// being the one-dimensional blend. Nothing is sorted here, so pass the thresholds in ascending
// order.
BlendTree Tree1D(std::initializer_list<float> thresholds) {
    BlendTree tree;
    for (float t : thresholds) tree.children.push_back({.threshold = t});
    return tree;
}

TEST(BlendTreeWeights, OneDimensionBlendsTheTwoNeighbours) {
    const BlendTree tree = Tree1D({-1, 0, 1});
    struct Case {
        float x;
        std::vector<float> weights;
    };
    // Beyond the outer thresholds the end motion holds full weight, so -2 gives the first and 3
    // the last. In between, the weight is the share of the way covered: 0.25 is a quarter of the
    // way from 0 to 1, which leaves 0.75 on the second motion and puts 0.25 on the third.
    for (const Case& c : {Case{-2, {1, 0, 0}}, Case{-1, {1, 0, 0}}, Case{-0.5f, {0.5f, 0.5f, 0}}, Case{0, {0, 1, 0}},
                          Case{0.25f, {0, 0.75f, 0.25f}}, Case{1, {0, 0, 1}}, Case{3, {0, 0, 1}}}) {
        const auto w = tree.Weights(c.x, 0.f);
        // This is an ASSERT because the loop below indexes three weights and would read past the
        // end of a shorter vector.
        ASSERT_EQ(w.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-5f) << "x " << c.x << " motion " << i;
    }
    // Two motions on one threshold do not divide by zero.
    const auto same = Tree1D({0, 0}).Weights(0.f, 0.f);
    // Only the sum is fixed; how the two motions share it is left open.
    EXPECT_FLOAT_EQ(same[0] + same[1], 1.f);
    EXPECT_TRUE(BlendTree{}.Weights(1.f, 1.f).empty());
}

TEST(BlendTreeWeights, TwoDimensionsFavourTheNearestPositionsAndSumToOne) {
    // Idle in the middle, run forward, back, left and right around it: the locomotion blend.
    BlendTree tree;
    tree.blendType = BlendTreeType::FreeformCartesian2D;
    // The order here sets the weight indices used below: 0 idle, 1 forward, 2 back, 3 right, 4
    // left.
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(-1, 0)})
        tree.children.push_back({.position = p});
    struct Case {
        glm::vec2 at;
        std::vector<float> weights;
    };
    // On a position, that motion takes everything. Between the middle and one side only those two
    // share: (0, -0.25) is a quarter of the way back, so idle keeps 0.75 and back gets 0.25.
    for (const Case& c : {Case{{0, 0}, {1, 0, 0, 0, 0}}, Case{{0, 1}, {0, 1, 0, 0, 0}}, Case{{-1, 0}, {0, 0, 0, 0, 1}},
                          Case{{0.5f, 0}, {0.5f, 0, 0, 0.5f, 0}}, Case{{0, -0.25f}, {0.75f, 0, 0.25f, 0, 0}}}) {
        const auto w = tree.Weights(c.at.x, c.at.y);
        ASSERT_EQ(w.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-5f) << c.at.x << "," << c.at.y << " motion " << i;
    }
    // No motion sits at (1, 1), so no exact weights are demanded, only a sum of one and equal,
    // non-zero shares for forward and right.
    const auto diagonal = tree.Weights(1.f, 1.f);
    EXPECT_NEAR(std::accumulate(diagonal.begin(), diagonal.end(), 0.f), 1.f, 1e-5f);
    EXPECT_NEAR(diagonal[1], diagonal[3], 1e-5f) << "forward and right share a diagonal";
    EXPECT_GT(diagonal[1], 0.f);
}

// Walk (1 s) and run (0.5 s) blended by "Speed"; each has a footstep event half way.
const char* kLocomotion = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Stop", "type": "Trigger"}],
  "clips": [{"name": "Walk", "length": 1.0, "events": [{"time": 0.5, "handler": "Step", "argument": "walk"}]},
            {"name": "Run", "length": 0.5, "events": [{"time": 0.25, "handler": "Step", "argument": "run"}]},
            {"name": "Idle", "length": 1.0}],
  "layers": [{"states": [
      {"name": "move", "loop": true, "blendTree": {"blendParameter": "Speed", "children": [
          {"clip": "Run", "threshold": 1}, {"clip": "Walk", "threshold": 0}]}},
      {"name": "idle", "clip": "Idle", "loop": true}],
    "transitions": [{"from": "move", "to": "idle", "conditions": [{"parameter": "Stop", "mode": "If"}]}]}]
})";

TEST_F(AnimScene, ABlendTreeStateLastsItsWeightedLengthAndKeepsItsPhase) {
    Animator* animator = Make(kLocomotion);
    engine.Step(0.25f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 1.f);  // all walk
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5f);
    // The JSON lists Run first, so full weight at index 0 with Speed still 0 means that Walk was
    // moved to the front.
    EXPECT_EQ(animator->GetBlendWeights(0), (std::vector<float>{1.f, 0.f})) << "children sorted by threshold";

    animator->SetFloat("Speed", 0.5f);
    // A step of zero seconds applies the new Speed without moving time. Half walk and half run
    // last 0.5 * 1 + 0.5 * 0.5 = 0.75 s.
    engine.Step(0.f);
    info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 0.75f);
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5f) << "a new length keeps the phase";

    animator->SetFloat("Speed", 1.f);
    engine.Step(0.125f);  // a quarter of the run's 0.5 s
    // The phase carries over, not the seconds: 0.25 + 0.125 / 0.5 = 0.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimScene, ABlendTreeFiresTheEventsOfItsHeaviestClipOnceAcrossLongFramesAndWraps) {
    Animator* animator = Make(kLocomotion);
    engine.Step(0.3f);
    EXPECT_TRUE(recorder->calls.empty());
    engine.Step(0.3f);  // walk crosses its half
    EXPECT_EQ(recorder->calls, (Calls{"Step(walk)"}));

    recorder->calls.clear();
    animator->SetFloat("Speed", 0.9f);  // mostly run: 0.55 s a loop
    animator->SetSpeed(5.5f);
    // At speed 5.5 the frame covers 0.3 * 5.5 = 1.65 s, three loops of 0.55 s. The phase goes from
    // 0.6 to 3.6 and passes the half at 1.5, 2.5 and 3.5, hence three calls. Walk has its event at
    // the same phase but only 0.1 of the weight, so it stays silent.
    engine.Step(0.3f);  // three loops in one frame
    EXPECT_EQ(recorder->calls, (Calls{"Step(run)", "Step(run)", "Step(run)"}));

    animator->SetTrigger("Stop");
    engine.Step(0.1f);
    EXPECT_EQ(State(*animator), "idle");
    // The idle state plays a plain clip, so it has no blend weights to give.
    EXPECT_TRUE(animator->GetBlendWeights(0).empty());
}

TEST_F(AnimScene, BadBlendTreeDataIsReportedAndPlaysSafely) {
    ScopedLogCapture capture;
    // One state holds all the mistakes at once, so loading has to go on after each error for the
    // later ones to be reported too.
    Animator* animator = Make(R"({
      "parameters": [{"name": "flag", "type": "Bool"}, {"name": "x", "type": "Float"}],
      "layers": [{"states": [
        {"name": "a", "clip": "Ignored", "blendTree": {"blendType": "FreeformCartesian2D", "blendParameter": "flag",
                                                          "blendParameterY": "nope",
          "children": [{"clip": "Missing", "position": [0, 0], "timeScale": 0}, {"position": [1, 0]}]}, "loop": true}]}]
    })");
    for (const char* text : {"clip and a blend tree", "parameter 'flag' is not a float", "parameter 'nope' not found",
                             "blend clip 'Missing' not found", "time scale 0"}) {
        EXPECT_TRUE(capture->Contains(LogLevel::Error, text)) << text;
    }
    animator->SetFloat("x", 1.f);
    // The tree does not name "x", so setting it must change nothing. Neither child has a clip to
    // measure, and the state then lasts 1 s: three steps of 0.25 s reach 0.75.
    engine.Steps(3, 0.25f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 1.f);
    EXPECT_NEAR(info.normalizedTime, 0.75f, 1e-5f);
}

TEST_F(AnimScene, CrossFadeSwitchesAtOnceAndKeepsTheFadeForDrawing) {
    ScopedLogCapture capture;
    Animator* animator = Make(R"({
      "clips": [{"name": "Idle", "length": 2.0}, {"name": "Dance", "length": 4.0}],
      "layers": [{"states": [{"name": "idle", "clip": "Idle", "loop": true}, {"name": "dance", "clip": "Dance", "loop": true}]}]
    })");
    engine.Step(0.2f);
    // CrossFade takes its duration as a fraction of the target state's length. Measured on idle's
    // 2 s, the fade would be 0.5 s instead of 1 s.
    animator->CrossFade("dance", 0.25f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("dance"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.f);
    EXPECT_FLOAT_EQ(animator->GetLayerFade(0), 1.f);  // a quarter of 4 s

    engine.Steps(10, 0.1f);
    animator->CrossFade("dance", 0.5f);  // already playing: goes on
    // The ten steps moved dance 1 s into its 4 s. A restart by the second CrossFade would show 0
    // here.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    // Here both the fade and the start offset are in seconds, so an offset of 1 s into the 2 s
    // idle clip reads as 0.5 normalized.
    animator->CrossFadeInFixedTime("idle", 0.3f, 0, 1.f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetLayerFade(0), 0.3f);
    animator->Play("dance");
    EXPECT_FLOAT_EQ(animator->GetLayerFade(0), 0.f);

    // An unknown state and an unknown layer are logged, one as a warning and the other as an
    // error, and dance keeps playing.
    animator->CrossFade("nowhere", 0.2f);
    animator->CrossFade("idle", 0.2f, 4);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("dance"));
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "state 'nowhere' not found"));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "layer 4"));
}

TEST_F(AnimScene, LayersRunSideBySideWithTheirOwnWeights) {
    ScopedLogCapture capture;
    Animator* animator = Make(R"({
      "parameters": [{"name": "wave", "type": "Trigger"}],
      "clips": [{"name": "Walk", "length": 1.0, "events": [{"time": 0.5, "handler": "Step"}]},
                {"name": "Wave", "length": 0.5, "events": [{"time": 0.25, "handler": "Wave"}]}],
      "layers": [{"name": "Base Layer", "states": [{"name": "walk", "clip": "Walk", "loop": true}]},
                 {"name": "Arms", "defaultWeight": 0.5, "states": [{"name": "rest", "loop": true}, {"name": "wave", "clip": "Wave"}],
                  "transitions": [{"from": "rest", "to": "wave", "conditions": [{"parameter": "wave", "mode": "If"}]},
                                  {"from": "wave", "to": "rest", "hasExitTime": true, "exitTime": 1}]}]
    })");
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Arms"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->SetLayerWeight(1, 3.f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.f);
    animator->SetLayerWeight(7, 1.f);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "SetLayerWeight(7"));

    animator->SetTrigger("wave");
    // The trigger is taken and the new state advances within the same step: wave reaches 0.3 s and
    // passes its event at 0.25 s, while walk has not yet reached 0.5 s.
    engine.Step(0.3f);
    EXPECT_EQ(State(*animator, 1), "wave");
    EXPECT_EQ(recorder->calls, (Calls{"Wave"}));
    // Wave passes its 0.5 s end and leaves by exit time, while walk arrives at 0.6 s and fires its
    // own event. Each layer keeps its own time.
    engine.Step(0.3f);
    EXPECT_EQ(State(*animator, 0), "walk");
    EXPECT_EQ(State(*animator, 1), "rest");
    EXPECT_EQ(recorder->calls, (Calls{"Wave", "Step"}));
}

// The kicker: idle at the ball; "Hit" runs up and kicks at the clip's OnHit event, and the
// clip ends with OnRunEnded before it returns to idle.
TEST_F(AnimScene, TheKickFiresItsHitEventOnceWhateverTheFrameLength) {
    // OnRunEnded sits at 0.8 s, exactly the clip's end and the exit time of the way back to idle,
    // so it must fire before that transition takes the clip away.
    const char* kicker = R"({
      "parameters": [{"name": "IdleHit", "type": "Trigger"}, {"name": "Hit", "type": "Trigger"},
                     {"name": "RunBack", "type": "Trigger"}],
      "clips": [{"name": "Idle", "length": 1.0}, {"name": "Kick", "length": 0.8,
                 "events": [{"time": 0.6, "handler": "OnHit"}, {"time": 0.8, "handler": "OnRunEnded"}]}],
      "layers": [{"defaultState": "idle",
        "states": [{"name": "idle", "clip": "Idle", "loop": true}, {"name": "kick", "clip": "Kick"},
                   {"name": "back", "loop": true}],
        "transitions": [{"from": "Any", "to": "idle", "canTransitionToSelf": false,
                         "conditions": [{"parameter": "IdleHit", "mode": "If"}]},
                        {"from": "idle", "to": "kick", "conditions": [{"parameter": "Hit", "mode": "If"}]},
                        {"from": "kick", "to": "idle", "hasExitTime": true, "exitTime": 1},
                        {"from": "Any", "to": "back", "conditions": [{"parameter": "RunBack", "mode": "If"}]}]}]
    })";
    for (float frame : {0.01f, 0.1f, 0.3333f}) {
        SCOPED_TRACE(frame);
        Animator* animator = Make(kicker, "Kicker");
        engine.Step(0.1f);
        animator->ResetTrigger("RunBack");
        animator->SetTrigger("IdleHit");
        animator->SetTrigger("Hit");
        // With IdleHit cleared only Hit is pending, so the "Any" transition to idle cannot cut the
        // kick short.
        animator->ResetTrigger("IdleHit");
        // The count keeps the loop finite if an event never comes. The shortest frame needs about
        // 80 steps for the 0.8 s clip, well below 200.
        int frames = 0;
        while (recorder->calls.size() < 2 && frames++ < 200) engine.Step(frame);
        EXPECT_EQ(recorder->calls, (Calls{"OnHit", "OnRunEnded"}));
        // Ten more frames would show a repeated event, and give the animator time to be back in
        // idle.
        engine.Steps(10, frame);
        EXPECT_EQ(recorder->calls.size(), 2u);
        EXPECT_EQ(State(*animator), "idle");
        // The object is not destroyed, so it is switched off before the next frame length gets a
        // kicker of its own.
        animator->GetGameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace animtest
