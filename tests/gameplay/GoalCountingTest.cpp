// Who may score: only the level's ball, kicked, on the goal's own stage. A level of two plain
// test stages with the shipped goal, over the Bullet world; the balls are moved into the goals'
// nets by the physics engine, so the goals hear them as they hear a shot.
#include "LevelScene.h"

#include "engine/physics/Rigidbody.h"

#include <optional>

namespace {
using namespace leveltest;

class GoalCountingTest : public LevelScene {
protected:
    // The plain test stage at depth z, its plain goal frame given way to the shipped goal.
    Stage* PlainStage(float z) {
        engine::LifecycleSuspension building;
        engine::GameObject* object = engine::Instantiate("Stages/PlainTestStage");
        if (!object) return nullptr;
        object->GetTransform().SetPosition({0.f, 0.f, z});
        auto* stage = object->GetComponent<Stage>();
        engine::Transform* plain = object->GetTransform().Find("Goal");
        const glm::vec3 at = plain->LocalPosition();
        engine::Lifecycle::DestroyImmediate(plain->GetGameObject());
        engine::GameObject* goal = engine::Instantiate("Goals/Goal", &object->GetTransform());
        if (!goal) return nullptr;
        goal->GetTransform().SetLocalPosition(at);
        stage->footballGoals = {goal->GetComponent<FootballGoal>()};
        return stage;
    }

    // The middle of a stage's net, where a ball that scores passes.
    static glm::vec3 InTheNet(const Stage& stage) {
        return stage.FootballGoals()[0]->GetTransform().Position() + glm::vec3(0.f, 1.f, 0.8f);
    }

    // Puts a free ball into the net from just before it, rolling in, and lets physics see it.
    void RollInto(Ball& ball, const Stage& stage) {
        engine::Rigidbody* body = ball.BallPhysics()->MainRigidbody();
        const glm::vec3 before = InTheNet(stage) - glm::vec3(0.f, 0.f, 1.5f);
        body->SetIsKinematic(false);
        body->SetPosition(before);
        body->SetVelocity({0.f, 0.f, 6.f});
        Run(0.6f);
    }

    // A released swipe sending the ball off to the right, away from every goal; returns once the
    // kicked ball flies free.
    void KickAway() {
        BezieCurve wide;
        wide.offsetForSecond = {4.f, 0.f, 2.f};
        wide.offsetForThird = {9.f, 0.f, 3.f};
        BezieControll::OnBallDrag.Raise(true, wide);
        BezieControll::OnShot.Raise(true, wide);
        for (int i = 0; i < 300; ++i) {
            const Ball* ball = level->CurrentBall();
            if (ball && ball->BallPhysics()->CurrentBallState() == BallState::RigidBodyPhysics) return;
            Frame();
        }
        ADD_FAILURE() << "the kicked ball never flew free";
    }

    void SetUp() override {
        first = PlainStage(0.f);
        second = PlainStage(50.f);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        completions = Level::OnStageCompleted.Subscribe([this](int index) { completed.push_back(index); });
        goals = FootballGoal::OnAnnouncerGoal.Subscribe([this] { ++goalsScored; });
        StartLevel({first, second}, LevelType::Game);
        Run(0.5f);
        ASSERT_NE(level->CurrentBall(), nullptr);
    }

    Stage* first = nullptr;
    Stage* second = nullptr;
    std::vector<int> completed;
    int goalsScored = 0;
    engine::Subscription completions;
    engine::Subscription goals;
};

// The same move into a net, made by a ball that may score and by balls and moments that may not.
TEST_F(GoalCountingTest, OnlyTheKickedBallOnItsOwnStageScoresForThatStage) {
    Ball& ball = *level->CurrentBall();
    // Sanity of the move itself: the level's kicked ball rolled into its own stage's net scores.
    KickAway();
    EXPECT_TRUE(completed.empty());
    RollInto(ball, *first);
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(goalsScored, 1);

    // Before the hand-over the ball still belongs to the first stage: rolling on into the second
    // stage's net, it completes nothing there.
    RollInto(ball, *second);
    EXPECT_EQ(completed, std::vector<int>{0}) << "a ball left rolling from stage 0 completed stage 1";
    EXPECT_EQ(goalsScored, 1);
}

TEST_F(GoalCountingTest, AMissedShotRollingIntoTheNextStagesGoalCompletesNothing) {
    KickAway();
    RollInto(*level->CurrentBall(), *second);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(goalsScored, 0);
}

TEST_F(GoalCountingTest, ABallNotKickedSinceItWasPlacedScoresNothing) {
    // Pushed into its own stage's net without a kick (the level never handed it a shot).
    RollInto(*level->CurrentBall(), *first);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(goalsScored, 0);
}

TEST_F(GoalCountingTest, AnotherBallInTheNetScoresNothing) {
    // A second ball of the shipped skin, free and flying, is not the level's ball.
    engine::GameObject* stray = engine::Instantiate("Skins/Balls/DefaultBall");
    ASSERT_NE(stray, nullptr);
    stray->GetTransform().SetPosition({-8.f, 0.22f, 0.f});
    Ball* other = stray->GetComponent<Ball>();
    other->Shot(StraightShot());
    for (int i = 0; i < 300 && other->BallPhysics()->CurrentBallState() != BallState::RigidBodyPhysics; ++i) Frame();
    ASSERT_TRUE(completed.empty());
    RollInto(*other, *first);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(goalsScored, 0);
}

// The level after a won one is built where the old one stood: the old ball, resting in its net
// and on its way out, sits inside the new level's goal when that goal is made. Nothing scores
// until the new ball is kicked; then it does.
TEST_F(GoalCountingTest, TheBallOfTheLevelBeforeScoresNothingInTheNewLevel) {
    KickAway();
    Ball* old = level->CurrentBall();
    engine::Rigidbody* body = old->BallPhysics()->MainRigidbody();
    body->SetIsKinematic(false);
    body->SetPosition(InTheNet(*first));
    body->SetVelocity({0.f, 0.f, 0.f});
    Frame();
    completed.clear();
    goalsScored = 0;

    Stage* again = PlainStage(0.f);
    ASSERT_NE(again, nullptr);
    engine::Lifecycle::Destroy(first->GetGameObject());
    engine::Lifecycle::Destroy(second->GetGameObject());
    StartLevel({again}, LevelType::Game);
    Run(1.f);
    EXPECT_TRUE(completed.empty()) << "the new level won itself";
    EXPECT_EQ(goalsScored, 0);

    KickAway();
    RollInto(*level->CurrentBall(), *again);
    EXPECT_EQ(completed, std::vector<int>{0});
}

// A shot that leaves the field loses the level; the same ball rolling on into the goal afterwards
// must not win it back.
TEST_F(GoalCountingTest, ABallThatScoresAfterTheLevelWasLostCompletesNothing) {
    int losses = 0;
    int wins = 0;
    engine::Subscription lost = Level::OnLevelLosed.Subscribe([&] { ++losses; });
    engine::Subscription won = level->OnLevelComplete.Subscribe([&](LevelType, int) { ++wins; });
    Ball& ball = *level->CurrentBall();
    KickAway();
    engine::Rigidbody* body = ball.BallPhysics()->MainRigidbody();
    body->SetPosition({level->maxXPosition + 5.f, 1.f, 10.f});
    Run(0.2f);
    ASSERT_EQ(losses, 1) << "the ball out of bounds did not lose the level";
    RollInto(ball, *first);
    EXPECT_TRUE(completed.empty()) << "a goal after the loss completed its stage";
    Run(3.f);
    EXPECT_EQ(wins, 0);
}

}  // namespace
