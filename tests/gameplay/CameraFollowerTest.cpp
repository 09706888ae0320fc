// The stage camera: where it goes for each level kind, a stage's own placement, and the state
// changes that open the next shot.
#include "LevelScene.h"

#include "gameplay/UsualSequenceChallenge.h"

namespace {
using namespace leveltest;

// Records each camera state change as a (last, current) pair in the order raised, so a test can
// check the path taken and not just the final state. Members are destroyed in reverse order, so
// states goes before the vector its handler writes to.
class CameraFollowerTest : public LevelScene {
protected:
    void SetUp() override {
        ASSERT_NE(camera, nullptr);
        states = CameraFollower::OnCameraStateChanged.Subscribe([this](CameraState last, CameraState current) {
            changes.push_back({last, current});
        });
    }
    glm::vec3 BallPosition() const { return level->CurrentBall()->GetTransform().Position(); }

    std::vector<std::pair<CameraState, CameraState>> changes;
    engine::Subscription states;
};

// A new level puts the camera at its place at once, by the level's kind.
TEST_F(CameraFollowerTest, ANewLevelJumpsToTheBallWithTheOffsetOfItsKind) {
    struct Case {
        const char* name;
        LevelType type;
        bool usualSequence;
        // A pointer to member, so a case names the offset field and its value is read from the
        // live camera at the check.
        glm::vec3 CameraFollower::*offset;
    };
    const Case cases[] = {
        {"game level", LevelType::Game, false, &CameraFollower::offset},
        {"bonus level", LevelType::Bonus, false, &CameraFollower::bonusLevelOffset},
        {"usual sequence challenge", LevelType::Challenge, true, &CameraFollower::usualSequenceChallengeOffset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage* stage = c.usualSequence ? MakeStage<UsualSequenceChallenge>(0.f) : MakeStage(0.f);
        // Emptied after the stage is made and before the level is created, so the last two entries
        // belong to this case's level.
        changes.clear();
        levelManager->CreateNewLevel({stage}, c.type);
        EXPECT_NEAR(glm::distance(camera->CameraPosition(), BallPosition() + camera->*c.offset), 0.f, 1e-3f);
        // Guards the index below: with fewer than two entries, size() - 2 would wrap around, being
        // unsigned.
        ASSERT_GE(changes.size(), 2u);
        // No frame runs between CreateNewLevel and these checks, so the jump, PrepareShot and
        // Follow must all happen inside that call.
        EXPECT_EQ(changes[changes.size() - 2].second, CameraState::PrepareShot);
        EXPECT_EQ(changes.back(), std::make_pair(CameraState::PrepareShot, CameraState::Follow));
        EXPECT_TRUE(level->IsShotAvailable());
        engine::Lifecycle::DestroyImmediate(stage->GetGameObject());
    }
}

// The next stage: the camera moves over its duration, by the stage's own placement when it has
// one, and the shot opens when it arrives.
TEST_F(CameraFollowerTest, TheNextStageIsReachedOverTheMoveAndThenTheShotOpens) {
    Stage* first = MakeStage(0.f);
    Stage* second = MakeStage<Stage>(60.f, [](Stage& s) {
        s.isOverrideStageSettings = true;
        s.stageSettings.cameraOffset = {2.f, 5.f, -4.f};
        s.stageSettings.cameraEulerAngles = {30.f, 0.f, 0.f};
    });
    StartLevel({first, second}, LevelType::Game);
    Kick();
    ScoreOn(*first);
    Run(level->delayForNexStage + 0.05f);
    changes.clear();
    Frame();
    EXPECT_EQ(camera->State(), CameraState::PrepareShot);
    EXPECT_FALSE(level->IsShotAvailable());
    // Halfway through the move the camera must still be over 1 unit from its goal, which rules out
    // a jump. The second half plus 0.1 s takes it past newLevelDuration.
    Run(camera->newLevelDuration / 2.f);
    EXPECT_GT(glm::distance(camera->CameraPosition(), BallPosition() + glm::vec3(2.f, 5.f, -4.f)), 1.f) << "still moving";
    Run(camera->newLevelDuration / 2.f + 0.1f);
    EXPECT_EQ(camera->State(), CameraState::Follow);
    EXPECT_NEAR(glm::distance(camera->CameraPosition(), BallPosition() + glm::vec3(2.f, 5.f, -4.f)), 0.f, 1e-3f);
    EXPECT_NEAR(camera->GetTransform().EulerAngles().x, 30.f, 0.01f);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), std::make_pair(CameraState::PrepareShot, CameraState::Follow));
    EXPECT_TRUE(level->IsShotAvailable());
}

TEST_F(CameraFollowerTest, FrozenAxesKeepTheirValue) {
    camera->GetTransform().SetPosition({1.f, 2.f, 3.f});
    camera->freezeX = true;
    camera->freezeY = true;
    // x and y are frozen and keep 1 and 2; z is free and takes the new 9, giving (1, 2, 9).
    camera->SetCameraPosition({9.f, 9.f, 9.f});
    EXPECT_EQ(camera->CameraPosition(), glm::vec3(1.f, 2.f, 9.f));
}

}  // namespace
