/*
 * Checks how a swipe over the shot area becomes a curve and an availability flag, reported while
 * dragging and again on release. Most tests send pointer events through the event system and
 * compare the logged drags and shots with curves worked out by hand; one also calls the drag
 * handlers directly, to imitate a stray pointer and a second finger. The last test raises level
 * and stage events instead and checks which base curve the next drag starts from.
 */
#include "ShotInputScene.h"

#include "engine/core/Lifecycle.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <optional>
#include <string>

namespace {
using namespace shottest;

// Compares each component on its own with a non-fatal check, so one failure still shows the other
// two, labelled with the name passed in.
void ExpectVec(const glm::vec3& expected, const glm::vec3& actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what << ".x";
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what << ".y";
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what << ".z";
}

void ExpectCurve(const BezieCurve& expected, const BezieCurve& actual, const std::string& what) {
    ExpectVec(expected.offsetForSecond, actual.offsetForSecond, what + " second");
    ExpectVec(expected.offsetForThird, actual.offsetForThird, what + " third");
    EXPECT_NEAR(expected.yOffsetEnd, actual.yOffsetEnd, 1e-5f) << what << " yOffsetEnd";
}

class BezieControllTest : public ShotInputScene {};

// The drag response: screen 1000 x 2000, maxXOffset 0.5, maxYOffset 0.25, minOffset 0.1; the
// tables are linear with max offsets x2 1, z2 2, x3 3, z3 4, x2Angle 5, z2Angle 6, x3Angle 7,
// z3Angle 8; the base curve is second (0.5, 1, 4), third (-0.25, 2, 10), yOffsetEnd 1.5.
TEST_F(BezieControllTest, DragTableTurnsEachSwipeIntoItsCurve) {
    // The two flags are kept apart because they can differ for one swipe: the drag flag judges the
    // clamped length, the shot flag the raw one. An empty maxYOffset leaves the value set by
    // AddInput.
    struct Case {
        const char* name;
        glm::vec2 swipePixels;
        std::optional<float> maxYOffset;
        bool dragFlag;
        bool shotFlag;
        BezieCurve curve;
    };
    const BezieCurve base{{0.5f, 1.f, 4.f}, {-0.25f, 2.f, 10.f}, 1.5f};
    // "right": 250 of 1000 pixels is 0.25, half of maxXOffset, so half of each table applies: x2
    // 0.5 - 0.5 = 0, z2 4 + 1 = 5, x3 -0.25 - 1.5 = -1.75, z3 10 + 2 = 12. "up": 250 of 2000 is
    // 0.125, half of maxYOffset, giving x2 0.5 - 2.5 = -2 and z2 4 + 3 = 7. "diagonal" adds both:
    // x2 0.5 - 0.5 - 2.5 = -2.5. "clamped up": raw 0.2 passes minOffset, clamped 0.05 does not,
    // yet the full angle tables apply: x2 0.5 - 5 = -4.5.
    const Case cases[] = {
        // 0.05 of the width: too short; the curve is the base curve, heights included.
        {"short", {50.f, 0.f}, {}, false, false, base},
        // Half of maxXOffset to the right: both points move toward -x.
        {"right", {250.f, 0.f}, {}, true, true, {{0.f, 0.f, 5.f}, {-1.75f, 0.f, 12.f}, 1.5f}},
        {"left", {-250.f, 0.f}, {}, true, true, {{1.f, 0.f, 5.f}, {1.25f, 0.f, 12.f}, 1.5f}},
        // Straight up: the x tables subtract, as for a drag to the right.
        {"up", {0.f, 250.f}, {}, true, true, {{-2.f, 0.f, 7.f}, {-3.75f, 0.f, 14.f}, 1.5f}},
        {"down", {0.f, -250.f}, {}, true, true, {{-2.f, 0.f, 7.f}, {-3.75f, 0.f, 14.f}, 1.5f}},
        // Beyond maxXOffset the curve stops changing.
        {"long right", {800.f, 0.f}, {}, true, true, {{-0.5f, 0.f, 6.f}, {-3.25f, 0.f, 14.f}, 1.5f}},
        {"long left", {-700.f, 0.f}, {}, true, true, {{1.5f, 0.f, 6.f}, {2.75f, 0.f, 14.f}, 1.5f}},
        {"diagonal", {250.f, 250.f}, {}, true, true, {{-2.5f, 0.f, 8.f}, {-5.25f, 0.f, 16.f}, 1.5f}},
        // maxYOffset below minOffset: the clamped drag is too short, the raw release is not.
        {"clamped up", {0.f, 400.f}, 0.05f, false, true, {{-4.5f, 0.f, 10.f}, {-7.25f, 0.f, 18.f}, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh input, removed at the end of the loop, so that a single one
        // answers each swipe and a changed maxYOffset does not carry over.
        BezieControll* input = AddInput();
        if (c.maxYOffset) input->maxYOffset = *c.maxYOffset;
        dragLog.clear();
        shotLog.clear();

        // Centres the swipe on the middle of the screen so that even the longest stays on it: 800
        // to the right runs from x 100 to x 900.
        const glm::vec2 from = glm::vec2(500.f, 1000.f) - c.swipePixels * 0.5f;
        Swipe(from, from + c.swipePixels);

        ASSERT_FALSE(dragLog.empty());
        ASSERT_EQ(shotLog.size(), 1u);
        EXPECT_EQ(dragLog.back().isAvailable, c.dragFlag);
        EXPECT_EQ(shotLog[0].isAvailable, c.shotFlag);
        ExpectCurve(c.curve, dragLog.back().curve, "last drag");
        ExpectCurve(c.curve, shotLog[0].curve, "shot");
        EXPECT_FALSE(input->IsDragStarted());
        engine::Lifecycle::DestroyImmediate(*input);
    }
}

TEST_F(BezieControllTest, ADragBackToItsStartReportsFalseAndTheBaseCurve) {
    AddInput();
    eventSystem->PointerDown({500.f, 500.f});
    eventSystem->Drag({500.f, 500.f});
    eventSystem->Drag({800.f, 500.f});
    // 300 of 1000 pixels is 0.3, above minOffset. The flag has to be true here, or the false after
    // the way back would prove nothing.
    ASSERT_TRUE(dragLog.back().isAvailable);
    eventSystem->Drag({500.f, 500.f});
    eventSystem->PointerUp({500.f, 500.f});

    EXPECT_FALSE(dragLog.back().isAvailable);
    ASSERT_EQ(shotLog.size(), 1u);
    EXPECT_FALSE(shotLog[0].isAvailable);
    // The heights 1 and 2 are back as well, whereas a long enough drag sets them to 0.
    ExpectCurve({{0.5f, 1.f, 4.f}, {-0.25f, 2.f, 10.f}, 1.5f}, shotLog[0].curve, "shot");
}

TEST_F(BezieControllTest, NotificationsOutsideTheDragOfTheFirstFingerAreIgnored) {
    BezieControll* input = AddInput();
    engine::ui::PointerEventData stray;
    stray.position = {900.f, 900.f};

    // Drag and release without a begun drag.
    input->OnDrag(stray);
    input->OnEndDrag(stray);
    EXPECT_TRUE(dragLog.empty());
    EXPECT_TRUE(shotLog.empty());

    // A second finger while the first drags: its begin, moves and release change nothing.
    eventSystem->PointerDown({500.f, 500.f});
    eventSystem->Drag({500.f, 500.f});
    eventSystem->Drag({750.f, 500.f});
    // Taken before the second finger acts, so that any extra report from it shows as a changed
    // count.
    const size_t dragsOfFirst = dragLog.size();
    engine::ui::PointerEventData second;
    second.pointerId = 1;
    second.position = {100.f, 100.f};
    input->OnBeginDrag(second);
    second.position = {100.f, 900.f};
    input->OnDrag(second);
    input->OnEndDrag(second);
    EXPECT_EQ(dragLog.size(), dragsOfFirst);
    EXPECT_TRUE(shotLog.empty());
    // The second finger's release must not end the drag that the first still holds.
    EXPECT_TRUE(input->IsDragStarted());

    eventSystem->PointerUp({750.f, 500.f});
    ASSERT_EQ(shotLog.size(), 1u);
    EXPECT_TRUE(shotLog[0].isAvailable);
    // Same result as 250 pixels to the right in the table: the start and the moves of the second
    // finger, 800 pixels upward, have left no trace.
    ExpectCurve({{0.f, 0.f, 5.f}, {-1.75f, 0.f, 12.f}, 1.5f}, shotLog[0].curve, "first finger's shot");
}

TEST_F(BezieControllTest, ADragCutOffByTheInputLockLeavesTheNextDragWorking) {
    BezieControll* input = AddInput();
    eventSystem->PointerDown({500.f, 500.f});
    eventSystem->Drag({500.f, 500.f});
    eventSystem->Drag({750.f, 500.f});
    // The input lock switches the event system off: no release reaches the shot area.
    eventSystem->SetEnabled(false);
    EXPECT_TRUE(shotLog.empty());
    eventSystem->SetEnabled(true);

    // Upward on purpose, as the cut-off drag went right. 250 of 2000 pixels gives x2 -2 and z2 7;
    // the old drag would have given 0 and 5.
    Swipe({500.f, 500.f}, {500.f, 750.f});
    ASSERT_EQ(shotLog.size(), 1u);
    EXPECT_TRUE(shotLog[0].isAvailable);
    ExpectCurve({{-2.f, 0.f, 7.f}, {-3.75f, 0.f, 14.f}, 1.5f}, shotLog[0].curve, "shot after the lock");
    EXPECT_FALSE(input->IsDragStarted());
}

TEST_F(BezieControllTest, ALaterDragDoesNotChangeTheCurveOfAnEarlierShot) {
    AddInput();
    BezieCurve kept;
    // The callback receives a reference and stores a copy; that copy must stay as it was while the
    // input works out new curves.
    auto keep = BezieControll::OnShot.Subscribe([&](bool, const BezieCurve& curve) { kept = curve; });
    Swipe({500.f, 500.f}, {750.f, 500.f});
    const BezieCurve first = kept;
    eventSystem->PointerDown({500.f, 500.f});
    eventSystem->Drag({500.f, 500.f});
    eventSystem->Drag({200.f, 900.f});
    // Compared before the pointer goes up, because the release raises OnShot again and overwrites
    // the kept curve.
    ExpectCurve(first, kept, "kept shot");
    eventSystem->PointerUp();
}

// Base curves: the stage's own when it overrides, else by the level kind.
TEST_F(BezieControllTest, TheBaseCurveFollowsTheStageAndTheLevelKind) {
    BezieControll* input = AddInput();
    // The x values tell the curves apart in a failure: 1 is bonus, 2 usual sequence, 3 the
    // overriding stage, and 9 the plain stage's settings, which must never show up.
    input->bonusLevelBezieCurve = {{1.f, 0.f, 1.f}, {1.f, 0.f, 2.f}, 0.f};
    input->usualSequenceChallengeCurve = {{2.f, 0.f, 1.f}, {2.f, 0.f, 2.f}, 0.f};
    const BezieCurve normal = input->bezieCurve;
    auto* manager = scene.CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    auto* plain = scene.CreateGameObject("PlainStage")->AddComponent<Stage>();
    auto* overriding = scene.CreateGameObject("OverridingStage")->AddComponent<Stage>();
    overriding->isOverrideStageSettings = true;
    overriding->stageSettings.bezieCurve = {{3.f, 0.f, 1.f}, {3.f, 0.f, 2.f}, 0.25f};
    // Filled but not in force.
    plain->stageSettings.bezieCurve = {{9.f, 9.f, 9.f}, {9.f, 9.f, 9.f}, 9.f};

    struct Case {
        const char* name;
        LevelType level;
        ChallengeType challenge;
        Stage* stage;
        bool onLevelCreated;
        BezieCurve expected;
    };
    // The order of the rows matters. The overriding stage comes right before the last row, so that
    // row proves its curve is dropped again, and the bonus curve is still in force for the swipe
    // after the loop.
    const Case cases[] = {
        {"game level", LevelType::Game, ChallengeType::None, plain, true, normal},
        {"bonus level", LevelType::Bonus, ChallengeType::None, plain, true, input->bonusLevelBezieCurve},
        {"usual sequence", LevelType::Challenge, ChallengeType::UsualSequence, plain, true,
         input->usualSequenceChallengeCurve},
        {"human shoot", LevelType::Challenge, ChallengeType::HumanShoot, plain, true, normal},
        {"overriding stage on a bonus level", LevelType::Bonus, ChallengeType::None, overriding, false,
         overriding->stageSettings.bezieCurve},
        {"next plain stage falls back", LevelType::Bonus, ChallengeType::None, plain, false,
         input->bonusLevelBezieCurve},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and challenge kind are set before the event goes out, since the base curve is read
        // straight after it with no engine step between.
        manager->SetCurrentLevelType(c.level);
        manager->SetCurrentChallengeType(c.challenge);
        if (c.onLevelCreated) LevelManager::OnLevelCreated.Raise({c.stage});
        else Level::OnNextStageReady.Raise(c.stage);
        ExpectCurve(c.expected, input->StartBezieCurve(), "base curve");
    }

    // A drag starts from the base curve in force.
    dragLog.clear();
    // 20 of 1000 pixels is 0.02, below minOffset, so the drag reports its base curve unchanged.
    Swipe({500.f, 500.f}, {520.f, 500.f});
    ExpectCurve(input->bonusLevelBezieCurve, dragLog.back().curve, "short drag on the bonus curve");
}

}  // namespace
