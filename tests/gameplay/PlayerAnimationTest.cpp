// The kicker: its place beside the ball, the run-up on its curve, the kick at the clip's hit
// event through the hit action, and the run back.
#include "HumansScene.h"

#include "engine/anim/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "gameplay/Bone.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerAnimation.h"

#include <cmath>
#include <vector>

namespace {

using engine::GameObject;

// Stands in for the level's ball: the kick step of the level calls Kick.
class KickedBall : public engine::Component {
public:
    void Kick() { kicks.push_back(engine::Time::FrameCount()); }
    std::vector<int64_t> kicks;
};

class PlayerAnimationTest : public gameplaytest::HumansScene {
protected:
    void SetUp() override {
        kicker = engine::Instantiate("Humans/Player", &level->GetTransform());
        ASSERT_NE(kicker, nullptr);
        player = kicker->GetComponent<Player>();
        animation = kicker->GetComponent<PlayerAnimation>();
        ASSERT_NE(player->CurrentHumanInfo(), nullptr) << Problems();
        ball = Make("Ball", ballPosition)->AddComponent<KickedBall>();
        Frame();
    }
    std::string State() const {
        return player->CurrentHumanInfo()->GetAnimator()->GetCurrentAnimatorStateInfo(0).name;
    }
    // Where the run puts the kicker after `t` of its time (0 to 1).
    glm::vec3 OnCurve(const glm::vec3& begin, float t) const {
        const glm::vec3 end{ballPosition.x + animation->endXOffset, animation->yPosition,
                            ballPosition.z + animation->endZOffset};
        const glm::vec3 d = end - begin;
        const float v = animation->playerMoveAnimationCurve.Evaluate(t);
        return {begin.x + d.x * t, begin.y + d.y * t, begin.z + d.z * t + (v - t) * animation->curveScale};
    }

    const glm::vec3 ballPosition{1.f, 0.f, 5.f};
    GameObject* kicker = nullptr;
    Player* player = nullptr;
    PlayerAnimation* animation = nullptr;
    KickedBall* ball = nullptr;
};

// The kicker wears the player's materials on its own layer and has no ragdoll bones left.
TEST_F(PlayerAnimationTest, TheKickerIsDressedWithoutBonesOnItsLayer) {
    HumanInfo* model = player->CurrentHumanInfo();
    EXPECT_EQ(model->GetAnimator()->ControllerPath(), "Humans/Animations/Player");
    ASSERT_NE(model->skinnedMesh.Get(), nullptr);
    EXPECT_EQ(model->skinnedMesh->SharedMaterials().at(0).Path(), model->playerMaterials.at(0).Path());
    EXPECT_TRUE(kicker->GetComponentsInChildren<Bone>(true).empty());
    EXPECT_TRUE(kicker->GetComponentsInChildren<engine::Collider>(true).empty());
    for (auto* t : kicker->GetComponentsInChildren<engine::Transform>(true)) EXPECT_EQ(t->GetGameObject().Layer(), player->playerLayer);
    EXPECT_EQ(player->playerLayer, 9);
    EXPECT_EQ(model->GetEmoji(), nullptr);
}

// Beside the ball it idles; the run-up follows the curve for moveTime and stops at the kick
// place; the clip's hit event kicks the ball once, through the hit action, about when the run
// arrives.
TEST_F(PlayerAnimationTest, TheRunUpFollowsItsCurveAndTheHitEventKicks) {
    animation->ChangeBallPosition(ballPosition);
    const glm::vec3 begin = kicker->GetTransform().Position();
    EXPECT_EQ(begin, glm::vec3(ballPosition.x + animation->xOffset, animation->yPosition,
                               ballPosition.z + animation->zOffset));
    Frame();
    EXPECT_EQ(State(), "IdleHit");

    const int64_t kickedAt = engine::Time::FrameCount();
    animation->StartMoveAnimation([this] { ball->Kick(); });
    ASSERT_GT(animation->moveTime, 0.1f);
    float elapsed = 0.f;
    while (elapsed + kStep <= animation->moveTime / 2.f + 1e-4f) {
        Frame();
        elapsed += kStep;
    }
    EXPECT_EQ(State(), "Hit");
    const glm::vec3 mid = kicker->GetTransform().Position();
    const glm::vec3 expected = OnCurve(begin, elapsed / animation->moveTime);
    EXPECT_NEAR(mid.x, expected.x, 1e-4f);
    EXPECT_NEAR(mid.z, expected.z, 1e-4f);
    const float t = elapsed / animation->moveTime;
    const float straightZ = begin.z + (ballPosition.z + animation->endZOffset - begin.z) * t;
    EXPECT_GT(std::abs(mid.z - straightZ), 0.01f) << "the curve bends the run along z";
    EXPECT_TRUE(ball->kicks.empty()) << "no kick before the foot meets the ball";

    Run(animation->moveTime);
    EXPECT_FALSE(animation->IsRunning());
    const glm::vec3 end = kicker->GetTransform().Position();
    EXPECT_NEAR(end.x, ballPosition.x + animation->endXOffset, 1e-4f);
    EXPECT_NEAR(end.z, ballPosition.z + animation->endZOffset, 1e-4f);
    ASSERT_EQ(ball->kicks.size(), 1u);
    const float kickDelay = static_cast<float>(ball->kicks[0] - kickedAt) * kStep;
    EXPECT_NEAR(kickDelay, animation->moveTime, 0.1f);

    Run(1.f);
    EXPECT_EQ(ball->kicks.size(), 1u);
    EXPECT_EQ(kicker->GetTransform().Position(), end) << "unarmed, the kicker stays at the ball";
}

// Armed for bonus and challenge levels, the kicker runs back to where it started once the
// kick's run has played out, then idles and reports its return.
TEST_F(PlayerAnimationTest, ArmedItRunsBackToItsStartAfterTheKick) {
    animation->ChangeBallPosition(ballPosition);
    const glm::vec3 begin = kicker->GetTransform().Position();
    int returned = 0;
    animation->SetRunAfterHit([&] { ++returned; });
    animation->StartMoveAnimation([this] { ball->Kick(); });
    Run(0.9f);
    EXPECT_EQ(State(), "RunBack");
    EXPECT_EQ(returned, 0);
    Run(animation->moveOnStartPlaceAnimationInfo.duration + 0.1f);
    EXPECT_EQ(returned, 1);
    const glm::vec3 back = kicker->GetTransform().Position();
    EXPECT_NEAR(glm::distance(back, begin), 0.f, 1e-4f);
    Frame();
    EXPECT_EQ(State(), "IdleHit");
    EXPECT_EQ(ball->kicks.size(), 1u);
}

// Telling the kicker a new ball position puts it beside the ball again and ends the aim.
TEST_F(PlayerAnimationTest, ANewBallPositionPutsItBesideTheBall) {
    animation->AimingUpdate();
    EXPECT_TRUE(animation->IsAimingStarted());
    const glm::vec3 next{-2.f, 0.f, 12.f};
    animation->ChangeBallPosition(next);
    EXPECT_FALSE(animation->IsAimingStarted());
    EXPECT_EQ(kicker->GetTransform().Position(),
              glm::vec3(next.x + animation->xOffset, animation->yPosition, next.z + animation->zOffset));
}

}  // namespace
