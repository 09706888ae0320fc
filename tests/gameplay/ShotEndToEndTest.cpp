// A player's straight swipe up the middle, through the event system, kicks the shipped ball on
// the plain test stage into its goal. The kicker's hit is stood in for by kicking at the release.
#include "BallScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/BezieControll.h"

#include <optional>

namespace {
using namespace shottest;

// Counts the balls that enter the trigger it sits on.
class GoalLineProbe : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("ball")) ++ballsIn;
    }
    int ballsIn = 0;
};

class ShotEndToEndTest : public BallScene {
protected:
    void SetUp() override {
        engine::ui::Screen::SetResolution(1080, 1920);
        eventSystem = scene.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        ASSERT_NE(engine::Instantiate("Gameplay/ShotArea", &canvas->GetTransform()), nullptr);
    }
    void TearDown() override {
        engine::ui::Screen::SetResolution(engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
    }

    engine::ui::EventSystem* eventSystem = nullptr;
};

TEST_F(ShotEndToEndTest, AStraightSwipeUpTheMiddleScoresOnAPlainStage) {
    engine::ScopedLogCapture log;
    AddLevelManager(1);
    Stage* stage = AddStage("Stages/PlainTestStage", {0.f, 0.f, 0.f});
    ASSERT_NE(stage, nullptr);
    auto* probe = stage->GetTransform().Find("Goal/GoalZone")->GetGameObject().AddComponent<GoalLineProbe>();
    Ball* ball = engine::Instantiate("Skins/Balls/DefaultBall")->GetComponent<Ball>();
    ASSERT_NE(ball, nullptr);
    ball->SetBallOnNewStage(*stage, true);
    engine.Steps(5, 1.f / 60.f);  // the ball rests on its spot

    auto kick = BezieControll::OnShot.Subscribe([&](bool isAvailable, const BezieCurve& curve) {
        if (isAvailable) ball->Shot(curve);
    });
    int stops = 0;
    auto stopped = ball->BallPhysics()->OnBallStopped.Subscribe([&] { ++stops; });

    // A thumb's swipe from the lower middle of the screen to above its centre, over a few frames.
    const glm::vec2 from{540.f, 500.f}, to{540.f, 1200.f};
    eventSystem->PointerDown(from);
    for (int i = 1; i <= 6; ++i) {
        eventSystem->Drag(from + (to - from) * (float(i) / 6.f));
        engine.Step(1.f / 60.f);
    }
    eventSystem->PointerUp(to);
    ASSERT_EQ(ball->BallPhysics()->CurrentBallState(), BallState::BeziePhysicsUpdate);

    std::optional<glm::vec3> atGoalLine;
    for (int frame = 0; frame < 60 * 3 && !atGoalLine; ++frame) {
        engine.Step(1.f / 60.f);
        const glm::vec3 p = ball->GetTransform().Position();
        if (p.z >= 20.f) atGoalLine = p;
    }
    ASSERT_TRUE(atGoalLine.has_value()) << "the ball never reached the goal line";
    EXPECT_LT(std::abs(atGoalLine->x), 3.66f - 0.22f);
    EXPECT_GT(atGoalLine->y, 0.f);
    EXPECT_LT(atGoalLine->y, 2.44f - 0.22f);
    engine.Steps(30, 1.f / 60.f);
    EXPECT_EQ(probe->ballsIn, 1);

    // The net holds the ball; it drops, rolls out and is reported stopped, once.
    for (int frame = 0; frame < 60 * 12 && stops == 0; ++frame) engine.Step(1.f / 60.f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ball->BallPhysics()->CurrentBallState(), BallState::RigidBodyPhysics);
    EXPECT_GT(ball->GetTransform().Position().z, 18.f);
    for (auto& r : log->Records()) {
        if (r.level >= engine::LogLevel::Warning) ADD_FAILURE() << r.message;
    }
}

}  // namespace
