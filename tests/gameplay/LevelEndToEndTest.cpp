// A whole level played headless: the plain test stage with the shipped goal, handed to the
// level, a player's straight swipe through the event system, the kicker's run-up and kick, the
// goal, the stage delay and the completed level.
#include "LevelScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/Aim.h"

namespace {
using namespace leveltest;

// Adds to the shared level scene what a swipe needs: an event system, a canvas with the shot area,
// and the aim.
class LevelEndToEndTest : public LevelScene {
protected:
    void SetUp() override {
        // The swipe's points are pixels of this resolution, with x = 540 as the middle of 1080.
        engine::ui::Screen::SetResolution(1080, 1920);
        eventSystem = scene->CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        ASSERT_NE(engine::Instantiate("Gameplay/ShotArea", &canvas->GetTransform()), nullptr);
        engine::GameObject* aim = engine::Instantiate("Gameplay/Aim");
        ASSERT_NE(aim, nullptr);
        level->aim = aim->GetComponent<Aim>();
    }
    void TearDown() override {
        // The resolution is static and would otherwise carry over into later tests.
        engine::ui::Screen::SetResolution(engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
    }

    // Gives null when a template fails to load, which the test asserts on. The suspension covers
    // the whole swap, so the stage has its final goal before the guard is released.
    Stage* PlainTestStage() {
        engine::LifecycleSuspension building;
        engine::GameObject* object = engine::Instantiate("Stages/PlainTestStage");
        if (!object) return nullptr;
        auto* stage = object->GetComponent<Stage>();
        // The plain goal frame gives way to the shipped goal, at the same place.
        engine::Transform* plain = object->GetTransform().Find("Goal");
        // Read before the destroy below, after which plain must not be used.
        const glm::vec3 at = plain->LocalPosition();
        engine::Lifecycle::DestroyImmediate(plain->GetGameObject());
        engine::GameObject* goal = engine::Instantiate("Goals/Goal", &object->GetTransform());
        if (!goal) return nullptr;
        goal->GetTransform().SetLocalPosition(at);
        stage->footballGoals = {goal->GetComponent<FootballGoal>()};
        return stage;
    }

    // A thumb's swipe from the lower middle of the screen to above its centre, over a few frames.
    void SwipeStraightUp() {
        const glm::vec2 from{540.f, 500.f}, to{540.f, 1200.f};
        eventSystem->PointerDown(from);
        // Six drags of about 117 pixels cover the 700; the last one lands exactly on the end
        // point. A frame after each lets the game see the swipe grow.
        for (int i = 1; i <= 6; ++i) {
            eventSystem->Drag(from + (to - from) * (float(i) / 6.f));
            Frame();
        }
        eventSystem->PointerUp(to);
    }

    engine::ui::EventSystem* eventSystem = nullptr;
};

TEST_F(LevelEndToEndTest, AStraightSwipeWinsALevelOfThePlainTestStage) {
    Stage* stage = PlainTestStage();
    ASSERT_NE(stage, nullptr);
    int started = 0, lost = 0, stageCompleted = 0, goals = 0;
    // Each subscription is declared after the variables its handler captures, so it is destroyed
    // before them.
    auto g = FootballGoal::OnAnnouncerGoal.Subscribe([&] { ++goals; });
    std::vector<LevelType> levelsCompleted;
    auto a = Level::OnGameStart.Subscribe([&] { ++started; });
    auto b = Level::OnLevelLosed.Subscribe([&] { ++lost; });
    auto c = Level::OnStageCompleted.Subscribe([&](int) { ++stageCompleted; });
    auto d = LevelManager::OnLevelCompleted.Subscribe([&](LevelType type) { levelsCompleted.push_back(type); });
    // Stays empty if the event is not raised, which tells that apart from a reward of 0 coins.
    std::optional<int> paid;
    auto e = level->OnLevelComplete.Subscribe([&](LevelType, int coins) { paid = coins; });

    levelManager->CreateNewLevel({stage}, LevelType::Game);
    Run(0.5f);
    ASSERT_NE(level->CurrentBall(), nullptr);
    ASSERT_NE(level->Kicker(), nullptr);
    EXPECT_TRUE(level->IsShotAvailable());
    EXPECT_NEAR(glm::distance(camera->CameraPosition(), level->CurrentBall()->GetTransform().Position() + camera->offset), 0.f, 0.3f)
        << "the camera jumped to the ball";

    SwipeStraightUp();
    EXPECT_EQ(started, 1);
    // The swipe itself uses up the shot, before the ball has had time to reach the goal.
    EXPECT_FALSE(level->IsShotAvailable());
    // Ends at the first completed level or after 360 frames, so a missed shot fails the checks
    // below rather than looping for ever.
    for (int frame = 0; frame < 60 * 6 && levelsCompleted.empty(); ++frame) Frame();

    EXPECT_EQ(goals, 1);
    EXPECT_EQ(stageCompleted, 1);
    EXPECT_EQ(lost, 0);
    ASSERT_EQ(levelsCompleted, std::vector<LevelType>{LevelType::Game});
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(*paid, level->levelCoinsReward);
    EXPECT_EQ(statistics->LastCompletedLevel(), 1);
    const auto sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "LEVEL_START"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "LEVEL_COMPLETED"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "LEVEL_FAILED"), sent.end());

    // Plays on for the ball checker's time, so a late check that still counted the shot as lost
    // would show up here.
    Run(Level::kBallCheckerTime);
    EXPECT_EQ(lost, 0) << "a won level stays won";
    // Covers the errors in the fixture's log and reports each with its message; warnings do not
    // fail the test.
    for (const auto& record : log->Records()) {
        if (record.level >= engine::LogLevel::Error) ADD_FAILURE() << record.message;
    }
}

}  // namespace
