// Every shipped stage can be won: a scripted player's small search of drags through the shot
// area scores on each stage template that asks for a goal.
#include "BallScene.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/BezieControll.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Generator.h"
#include "app/ScriptedPlayer.h"

#include <set>
#include <string>
#include <vector>

namespace {
using namespace shottest;

class StageWinnabilityTest : public BallScene {
protected:
    void SetUp() override {
        engine::ui::Screen::SetResolution(1080, 1920);
        eventSystem = scene.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        ASSERT_NE(engine::Instantiate("Gameplay/ShotArea", &canvas->GetTransform()), nullptr);
        manager = AddLevelManager(1);
    }
    void TearDown() override {
        engine::ui::Screen::SetResolution(engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
    }

    // The stage paths whose stages are won by a goal: the normal, bonus and special-event ones.
    static std::vector<std::string> GoalStages() {
        const engine::GameObject* prototype = engine::Resources::LoadTemplate("Gameplay/Generator");
        std::set<std::string> paths;
        if (!prototype) return {};
        const Generator* g = prototype->GetComponent<Generator>();
        for (const auto* lists : {&g->prefabPaths, &g->bonusStagesPaths}) {
            for (const auto& byType : *lists) paths.insert(byType.paths.begin(), byType.paths.end());
        }
        for (const auto& level : g->specialEventPregeneratedStages) paths.insert(level.levelPaths.begin(), level.levelPaths.end());
        return {paths.begin(), paths.end()};
    }

    // One shot on a fresh copy of the stage; true when some goal of the stage took the ball.
    bool Scores(const std::string& resource, const ScriptedPlayer::Drag& drag, int waitFrames,
                ScriptedPlayer& player) {
        engine::GameObject* stageObject = engine::Instantiate(resource);
        Stage* stage = stageObject ? stageObject->GetComponent<Stage>() : nullptr;
        if (!stage) return false;
        manager->GetLevel()->SetLevelLocationType(stage->Type());
        engine::GameObject* ballObject = engine::Instantiate("Skins/Balls/DefaultBall");
        Ball* ball = ballObject->GetComponent<Ball>();
        ball->SetBallOnNewStage(*stage, true);
        engine.Steps(waitFrames, 1.f / 60.f);

        int goals = 0;
        auto scored = FootballGoal::OnAnnouncerGoal.Subscribe([&] { ++goals; });
        auto kick = BezieControll::OnShot.Subscribe([&](bool isAvailable, const BezieCurve& curve) {
            if (isAvailable) ball->Shot(curve);
        });
        player.Play(engine, drag);
        for (int frame = 0; frame < 60 * 4 && goals == 0; ++frame) engine.Step(1.f / 60.f);

        engine::Lifecycle::Destroy(*ballObject);
        engine::Lifecycle::Destroy(*stageObject);
        engine.Step(1.f / 60.f);
        return goals > 0;
    }

    // Frames the ball rests on its spot before the swipe.
    static constexpr int kWaitFrames[] = {5, 30, 60, 90};

    engine::ui::EventSystem* eventSystem = nullptr;
    LevelManager* manager = nullptr;
};

TEST_F(StageWinnabilityTest, EveryStageThatAsksForAGoalCanBeWonByASmallSearchOfDrags) {
    const auto paths = GoalStages();
    ASSERT_FALSE(paths.empty());
    ScriptedPlayer player(*eventSystem, 1);
    for (const auto& path : paths) {
        const std::string resource = Generator::ResourcePathOf(path).value_or("");
        const engine::GameObject* prototype = engine::Resources::LoadTemplate(resource);
        ASSERT_NE(prototype, nullptr) << path;
        const Stage* stage = prototype->GetComponent<Stage>();
        ASSERT_FALSE(stage->footballGoals.empty()) << path;
        const glm::vec3 ball = stage->ballPositionTransform->Position();
        // A player who meets a moving wall waits for it to move on before kicking.
        bool won = false;
        for (int wait : kWaitFrames) {
            for (const auto& goal : stage->footballGoals) {
                for (const auto& drag : player.Search(ball, goal->GetTransform().Position())) {
                    if ((won = Scores(resource, drag, wait, player))) break;
                }
                if (won) break;
            }
            if (won) break;
        }
        EXPECT_TRUE(won) << "no shot of the search scores on " << path;
    }
}

}  // namespace
