// Challenge stages: each kind's success and failure, the shot budget, the revive.
#include "LevelScene.h"

#include "gameplay/AimShootChallenge.h"
#include "gameplay/Arrow.h"
#include "gameplay/HumanShootChallenge.h"
#include "gameplay/Ragdoll.h"
#include "engine/physics/Collider.h"
#include "gameplay/TargetCircle.h"
#include "gameplay/UsualSequenceChallenge.h"
#include "ui/screens/DeadScreen.h"

namespace {
using namespace leveltest;

// The handlers count the outcomes that the game announces through static events. The counters run
// on for the whole test, so tests that loop over cases set the ones they check back to 0 after
// starting each challenge.
class ChallengeTest : public LevelScene {
protected:
    void SetUp() override {
        subscriptions.push_back(Level::OnLevelLosed.Subscribe([this] { ++lost; }));
        subscriptions.push_back(ChallengeStage::OnNeedResetLevel.Subscribe([this](Stage*) { ++resets; }));
        subscriptions.push_back(Stage::OnStageCompleted.Subscribe([this](Stage*) { ++completed; }));
        // Keeps the signed deltas in order: a kick reports -1 and a revive reports +1.
        subscriptions.push_back(ChallengeStage::OnShotsCountChanged.Subscribe([this](int delta) { shotChanges.push_back(delta); }));
    }
    // Builds a stage with a budget of shots and a row of marked opponents, filling humanList
    // inside the setup callback. With marked = 3, x is 2 * i - 2, so they stand at -2, 0 and 2.
    HumanShootChallenge* HumanStage(int shots, int marked) {
        return MakeStage<HumanShootChallenge>(0.f, [&](HumanShootChallenge& s) {
            s.shotCount = shots;
            for (int i = 0; i < marked; ++i) {
                engine::GameObject* human = scene->CreateGameObject("Marked" + std::to_string(i), &s.GetTransform());
                human->GetTransform().SetLocalPosition({2.f * i - 2.f, 0.f, 12.f});
                s.humanList.emplace_back(human->AddComponent<Ragdoll>());
            }
        });
    }
    // Raises the ragdoll's own event, so an opponent goes down without the ball having to reach
    // it. The index must be within humanList.
    void KnockDown(HumanShootChallenge& stage, size_t index) { stage.humanList[index]->OnRagdollEnable.Raise(); }
    void StartChallenge(Stage& stage) {
        StartLevel({&stage}, LevelType::Challenge);
        // The static_cast is not checked at run time, so stages passed here must derive from
        // ChallengeStage, even though the parameter is a plain Stage.
        ASSERT_EQ(levelManager->CurrentChallengeType(), static_cast<ChallengeStage&>(stage).ChallengeType());
    }

    int lost = 0, resets = 0, completed = 0;
    std::vector<int> shotChanges;
    std::vector<engine::Subscription> subscriptions;
};

// A goal completes the stage at once; the stop that follows judges nothing.
TEST_F(ChallengeTest, UsualSequenceAGoalCompletesAtOnce) {
    auto* stage = MakeStage<UsualSequenceChallenge>(0.f);
    StartChallenge(*stage);
    Kick();
    EXPECT_EQ(shotChanges, std::vector<int>{-1});
    ScoreOn(*stage);
    EXPECT_EQ(completed, 1);
    // The ball stops with the only goal already scored: this must neither lose the level nor
    // complete the stage a second time.
    StopBall();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(ChallengeTest, UsualSequenceAShotWithoutAGoalLoses) {
    for (bool out : {false, true}) {
        SCOPED_TRACE(out ? "left the field" : "stopped");
        auto* stage = MakeStage<UsualSequenceChallenge>(0.f);
        StartChallenge(*stage);
        lost = 0;
        Kick();
        // Both ways a shot can end without a goal, the ball leaving the field or coming to rest,
        // must lose exactly once and end the stage.
        if (out) Level::OnBallOutOfBorder.Raise();
        else StopBall();
        EXPECT_EQ(lost, 1);
        EXPECT_TRUE(stage->IsStageEnd());
        engine::Lifecycle::DestroyImmediate(stage->GetGameObject());
    }
}

// Three marked opponents, two shots.
TEST_F(ChallengeTest, HumanShootEveryMarkedOpponentDownWithinTheBudget) {
    struct Case {
        const char* name;
        // One inner list per shot, holding the indexes of the opponents that go down during it; an
        // empty list is a miss.
        std::vector<std::vector<size_t>> downsPerShot;
        int resets, completed, lost;
    };
    // In the last case the first shot downs only opponent 0, counted once, and the second adds
    // only opponent 1. That makes 2 of 3 with both shots spent, so the level is lost. The single
    // reset comes between the two shots.
    const Case cases[] = {
        {"two, then the last", {{0, 1}, {2}}, 1, 1, 0},
        {"all three with the first", {{0, 1, 2}}, 0, 1, 0},
        {"two, then a miss", {{0, 1}, {}}, 1, 0, 1},
        {"the same one twice does not count twice", {{0, 0}, {0, 1}}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HumanShootChallenge* stage = HumanStage(2, 3);
        StartChallenge(*stage);
        resets = completed = lost = 0;
        for (const auto& downs : c.downsPerShot) {
            // Gives the level time to open the shot before the kick; the assertion below stops the
            // test if it is still closed.
            Run(2.f);
            ASSERT_TRUE(level->IsShotAvailable());
            Kick();
            for (size_t index : downs) KnockDown(*stage, index);
            StopBall();
            // Waits just past the reset delay, so a reset caused by this shot is counted before
            // the next shot or the final checks.
            Run(ChallengeStage::kResetDelay + 0.1f);
        }
        EXPECT_EQ(resets, c.resets);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(lost, c.lost);
        engine::Lifecycle::DestroyImmediate(stage->GetGameObject());
    }
}

TEST_F(ChallengeTest, HumanShootCountsEachOpponentOnceAndHidesItsArrow) {
    HumanShootChallenge* stage = HumanStage(1, 2);
    StartChallenge(*stage);
    ASSERT_EQ(stage->Arrows().size(), 2u);
    Arrow* arrow = stage->Arrows()[0].Get();
    EXPECT_EQ(&arrow->GetTransform().Parent()->GetGameObject(), &stage->humanList[0]->GetGameObject());
    Frame();
    EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
    KnockDown(*stage, 0);
    // The second raise for the same opponent must change nothing: one of two down leaves a count
    // of 1 and a progress of 1 / 2 = 0.5, where counting it twice would give a progress of 1.
    KnockDown(*stage, 0);
    EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
    EXPECT_TRUE(stage->Arrows()[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage->CurrentHumansCount(), 1);
    EXPECT_FLOAT_EQ(stage->StageProgress(), 0.5f);
}

// Three targets: a hit shows the next and puts the ball back; a miss loses.
TEST_F(ChallengeTest, AimShootHitsTheTargetsInOrder) {
    // Declared outside the setup callback, which fills it by reference, so the test can reach each
    // target later by its index.
    std::vector<TargetCircle*> targets;
    auto* stage = MakeStage<AimShootChallenge>(0.f, [&](AimShootChallenge& s) {
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* target = engine::Instantiate("Targets/TargetCircle", &s.GetTransform());
            // x is 3 * i - 3, so the three targets stand at -3, 0 and 3.
            target->GetTransform().SetLocalPosition({3.f * i - 3.f, 1.5f, 18.f});
            targets.push_back(target->GetComponent<TargetCircle>());
            s.targetList.emplace_back(targets.back());
        }
    });
    StartChallenge(*stage);
    // A target counts as shown when its collider is enabled, which is also what lets a ball hit
    // it.
    auto shown = [](TargetCircle* target) { return target->circleCollider->Enabled(); };
    EXPECT_TRUE(shown(targets[0]));
    EXPECT_FALSE(shown(targets[1]));
    EXPECT_FALSE(shown(targets[2]));
    int counted = 0;
    auto c = AimShootChallenge::OnAimTargetsCountChanged.Subscribe([&] { ++counted; });

    Kick();
    // The next target appears as soon as the hit is raised, before the ball stops, and progress
    // becomes 1 of 3.
    targets[0]->OnTargetCollision.Raise();
    EXPECT_FALSE(shown(targets[0]));
    EXPECT_TRUE(shown(targets[1]));
    EXPECT_NEAR(stage->StageProgress(), 1.f / 3.f, 1e-5f);
    // Stopping after a hit is no miss: nothing is lost, and the ball is only put back once the
    // delay has passed.
    StopBall();
    EXPECT_EQ(resets, 0) << "the ball goes back after the delay";
    Run(ChallengeStage::kResetDelay + 0.1f);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(lost, 0);

    Run(2.f);
    ASSERT_TRUE(level->IsShotAvailable());
    Kick();
    StopBall();
    EXPECT_EQ(lost, 1);
    // Subscribed after the challenge began, this counts the single hit; the missed second shot
    // must not raise the event.
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(completed, 0);
}

// Lost while the ball still flies, revived: one more shot per challenge stage, the ball back on
// the stage at once and again after the reset delay, and the old flight judges nothing.
TEST_F(ChallengeTest, ARevivePutsTheBallBackAfterTheResetDelay) {
    HumanShootChallenge* stage = HumanStage(1, 1);
    StartChallenge(*stage);
    Kick();
    ASSERT_EQ(level->CurrentBall()->BallPhysics()->CurrentBallState(), BallState::BeziePhysicsUpdate);
    // Leaving the field loses the level but does not change the ball's state, so the revive below
    // has to deal with a ball in flight.
    Level::OnBallOutOfBorder.Raise();
    EXPECT_EQ(lost, 1);
    ASSERT_EQ(level->CurrentBall()->BallPhysics()->CurrentBallState(), BallState::BeziePhysicsUpdate) << "still flying";

    // Drops the -1 of the kick, so only the change made by the revive remains.
    shotChanges.clear();
    int ready = 0;
    auto r = Level::OnNextStageReady.Subscribe([&](Stage*) { ++ready; });
    DeadScreen::OnReborn.Raise();
    EXPECT_EQ(shotChanges, std::vector<int>{1});
    EXPECT_EQ(stage->ShotCount(), 1);
    // No frame has run since OnReborn was raised, so the ball must be back and the shot open by
    // the time the event returns.
    EXPECT_EQ(level->CurrentBall()->BallPhysics()->CurrentBallState(), BallState::PrepareShot);
    EXPECT_TRUE(level->IsShotAvailable());
    // The two runs surround the delay: 0.1 s before it no reset has come, and 0.1 s after it
    // exactly one has.
    Run(ChallengeStage::kResetDelay - 0.1f);
    EXPECT_EQ(resets, 0);
    Run(0.2f);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ready, 1);
    // Lasts as long as the ball check itself, so a check left over from the first flight would
    // have time to raise a second loss.
    Run(Level::kBallCheckerTime);
    EXPECT_EQ(lost, 1) << "the old flight's watchdog is gone";

    // The extra shot must be a full one: a kick that downs the only opponent still completes the
    // stage.
    Run(1.f);
    ASSERT_TRUE(level->IsShotAvailable());
    Kick();
    KnockDown(*stage, 0);
    StopBall();
    EXPECT_EQ(completed, 1);
}

}  // namespace
