// The opponents', goalkeeper's, crowd's and shop model's animation drivers, each over the
// shipped controller it drives.
#include "HumansScene.h"

#include "engine/anim/Animator.h"
#include "engine/data/Instantiate.h"
#include "gameplay/EnemyAnimation.h"
#include "gameplay/EnemyAnimationEvent.h"
#include "gameplay/GoalKeeperAnimation.h"
#include "gameplay/NpcAnimation.h"
#include "gameplay/RandomDanceAnimation.h"

#include <cmath>
#include <string>

namespace {

using engine::GameObject;
using engine::anim::Animator;

// Moves its object's transform by `step` every fixed step.
class Walker : public engine::Component {
public:
    void FixedUpdate() override { GetTransform().Translate(step); }
    glm::vec3 step{0.f};
};

class AnimationDriversTest : public gameplaytest::HumansScene {
protected:
    // An opponent root with its driver and a model child with the animator, as Enemy wires them.
    template <class Driver>
    Driver* Figure(const std::string& controller) {
        root = Make("Opponent");
        walker = root->AddComponent<Walker>();
        auto* driver = root->AddComponent<Driver>();
        GameObject* model = Make("Model", glm::vec3(0.f), &root->GetTransform());
        animator = model->AddComponent<Animator>();
        animator->SetControllerPath(controller);
        relay = model->AddComponent<EnemyAnimationEvent>();
        return driver;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    bool Dancing() const { return State() == "DanceA" || State() == "DanceB"; }

    GameObject* root = nullptr;
    Walker* walker = nullptr;
    Animator* animator = nullptr;
    EnemyAnimationEvent* relay = nullptr;
};

// Standing still it rests, dances after timeForDanceAnimation and dances again after each dance;
// the first step it moves it leaves the dance ("Move") with its blend values set.
TEST_F(AnimationDriversTest, AnOpponentDancesWhileStillAndRunsWhenItMoves) {
    auto* driver = Figure<EnemyAnimation>("Humans/Animations/Enemy");
    driver->SetAnimator(animator);
    driver->SetEnemyAnimationEvent(relay);
    driver->Play();
    EXPECT_TRUE(driver->IsDance());
    Run(0.1f);
    EXPECT_EQ(State(), "Idle");
    Run(0.2f);
    EXPECT_TRUE(Dancing()) << State();

    // A dance lasts 2 to 2.4 s; its end event brings the rest and then the next dance.
    bool restedAgain = false;
    for (int i = 0; i < 150 && !restedAgain; ++i) {
        Frame();
        restedAgain = State() == "Idle";
    }
    EXPECT_TRUE(restedAgain);
    Run(0.3f);
    EXPECT_TRUE(Dancing()) << State();

    walker->step = {0.f, 0.f, 0.05f};
    Frames(2);
    EXPECT_FALSE(driver->IsDance());
    EXPECT_EQ(State(), "Move");
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), -1.f);
    EXPECT_NEAR(animator->GetFloat("Right"), 0.f, 1e-6f);

    walker->step = glm::vec3(0.f);
    Frames(2);
    EXPECT_TRUE(driver->IsDance());
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.f);
    Run(0.3f);
    EXPECT_TRUE(Dancing()) << State();
}

// The blend values are the direction of the step (previous minus current position) turned by
// the facing, the larger part at +-1. Facing along x (yaw 90) and moving along z is a sideways
// run, not a standstill.
TEST_F(AnimationDriversTest, BlendValuesFollowTheDirectionRelativeToTheFacing) {
    struct Case {
        const char* name;
        float yaw;
        glm::vec3 step;
        float right;
        float forward;
    };
    const Case cases[] = {
        {"yaw 0 along +x", 0.f, {0.05f, 0, 0}, -1.f, 0.f},
        {"yaw 0 along +z", 0.f, {0, 0, 0.05f}, 0.f, -1.f},
        {"yaw 90 along +z", 90.f, {0, 0, 0.05f}, 1.f, 0.f},
        {"yaw 90 along -z", 90.f, {0, 0, -0.05f}, -1.f, 0.f},
        {"yaw 0 diagonal", 0.f, {0.04f, 0, 0.02f}, -1.f, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* driver = Figure<EnemyAnimation>("Humans/Animations/Enemy");
        root->GetTransform().SetEulerAngles({0.f, c.yaw, 0.f});
        driver->SetAnimator(animator);
        driver->Play();
        walker->step = c.step;
        Frames(3);
        EXPECT_NEAR(animator->GetFloat("Right"), c.right, 1e-4f);
        EXPECT_NEAR(animator->GetFloat("Forward"), c.forward, 1e-4f);
        EXPECT_NEAR(driver->LastRightAnimationValue(), c.right, 1e-4f);
        EXPECT_FALSE(driver->IsDance());
        engine::Lifecycle::DestroyImmediate(*root);
    }
}

// With useSpeed the animator runs as fast as the figure moves per step; with useDanceSpeed a
// dance plays at danceSpeedCoefficient.
TEST_F(AnimationDriversTest, AnimatorSpeedFollowsTheStepOrTheDanceSetting) {
    auto* driver = Figure<EnemyAnimation>("Humans/Animations/Enemy");
    driver->useSpeed = true;
    driver->speedCoefficient = 10.f;
    driver->useDanceSpeed = true;
    driver->danceSpeedCoefficient = 1.5f;
    driver->SetAnimator(animator);
    driver->Play();
    Frames(2);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
    walker->step = {0.03f, 0.f, 0.04f};
    Frames(3);
    EXPECT_NEAR(animator->Speed(), 0.5f, 1e-4f);
}

// A goalkeeper's "Speed" goes from its old value to the new direction's +-1 over 0.2 s: +1
// while it moves toward -x, -1 toward +x.
TEST_F(AnimationDriversTest, AGoalkeeperBlendsSpeedOverAFifthOfASecond) {
    auto* driver = Figure<GoalKeeperAnimation>("Humans/Animations/Enemy");
    driver->goalKeeperController = "Humans/Animations/GoalKeeper";
    driver->useSpeed = true;
    driver->speedCoefficient = 20.f;
    driver->SetAnimator(animator);
    EXPECT_EQ(animator->ControllerPath(), "Humans/Animations/GoalKeeper");
    driver->Play();
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.f);

    walker->step = {-0.05f, 0.f, 0.f};
    Frames(6);  // about 0.1 s into the blend
    const float halfway = animator->GetFloat("Speed");
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    EXPECT_NEAR(animator->Speed(), 1.f, 1e-4f);  // 0.05 per step x 20
    Frames(6);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.f);

    walker->step = {0.05f, 0.f, 0.f};
    Frames(6);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.f, 0.45f);
    Frames(6);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), -1.f);

    walker->step = glm::vec3(0.f);
    Frames(13);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.f);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.f) << "standing, the animator plays at its own pace";
}

// The shop's model does nothing before PlayDace; then it rests, dances, and dances again after
// each dance, on the dance controller.
TEST_F(AnimationDriversTest, TheShopModelDancesOnceStarted) {
    GameObject* model = engine::Instantiate("Skins/Humans/DefaultMan");
    ASSERT_NE(model, nullptr);
    auto* dance = model->GetComponent<RandomDanceAnimation>();
    animator = model->GetComponent<Animator>();
    ASSERT_NE(dance, nullptr);
    dance->OnDanceEnded();
    Run(0.5f);
    EXPECT_EQ(animator->ControllerPath(), "Humans/Animations/Enemy");
    EXPECT_EQ(State(), "Idle");

    dance->PlayDace();
    EXPECT_EQ(animator->ControllerPath(), "Humans/Animations/Dance");
    Run(0.3f);
    const std::string first = State();
    EXPECT_TRUE(first.starts_with("Dance")) << first;
    bool again = false;
    for (int i = 0; i < 200 && !again; ++i) {
        Frame();
        again = State() == "Idle";
    }
    EXPECT_TRUE(again);
    Run(0.3f);
    EXPECT_TRUE(State().starts_with("Dance")) << State();
    EXPECT_TRUE(Problems().empty()) << Problems();
}

// A crowd figure plays one random clip after another.
TEST_F(AnimationDriversTest, ACrowdFigurePlaysRandomClipsOneAfterAnother) {
    GameObject* figure = engine::Instantiate("Humans/Npc");
    ASSERT_NE(figure, nullptr);
    animator = figure->GetComponent<Animator>();
    auto playing = [&] { return State() == "Clap" || State() == "Cheer" || State() == "Jump"; };
    Frame();
    EXPECT_TRUE(playing()) << State();
    for (int clip = 0; clip < 4; ++clip) {
        float seen = 0.f;
        for (int i = 0; i < 150; ++i) {
            Frame();
            const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
            ASSERT_TRUE(playing()) << State();
            if (t < seen) break;  // the next clip began
            seen = t;
        }
        EXPECT_LT(seen, 1.f) << "each clip's end starts the next before it holds its last frame";
    }
    EXPECT_TRUE(Problems().empty()) << Problems();
}

}  // namespace
