#include "CoreFixture.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

using namespace coretest;
using engine::SceneManager;

namespace {

class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        SceneManager::SetBuildScenes({{"Start", "Scenes/Start"}, {"Game", "Scenes/Game"}});
        SceneManager::SetSceneBuilder([this](engine::Scene& s, const engine::BuildScene& entry) {
            if (failGame && entry.name == "Game") return false;
            s.CreateGameObject(entry.name + "Root")->AddComponent<Recorder>(entry.name);
            return true;
        });
    }
    bool failGame = false;
};

}  // namespace

TEST_F(ScenesTest, AdditiveLoadCompletesOverFramesAndRunsAwake) {
    auto op = SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    Frame();
    EXPECT_FALSE(op->IsDone());
    Frame();
    ASSERT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    auto* game = SceneManager::GetSceneByBuildIndex(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsLoaded());
    EXPECT_EQ(Only("Awake"), (std::vector<std::string>{"Game.Awake"}));
}

TEST_F(ScenesTest, UnloadDestroysObjectsButKeepsThoseKeptAcrossLoads) {
    SceneManager::LoadScene(0, engine::LoadSceneMode::Additive);
    auto* start = SceneManager::GetSceneByBuildIndex(0);
    ASSERT_NE(start, nullptr);
    auto* keeper = start->CreateGameObject("Keeper");
    engine::Ref<engine::GameObject> kept(keeper);
    engine::Ref<engine::GameObject> root(start->Find("StartRoot"));
    SceneManager::DontDestroyOnLoad(*keeper);
    auto op = SceneManager::UnloadSceneAsync(0);
    Frame();
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), nullptr);
    EXPECT_FALSE(root);
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->GetScene(), &SceneManager::DontDestroyOnLoadScene());
}

TEST_F(ScenesTest, FailedBuildLeavesNoValidSceneAndBadIndexIsAnError) {
    engine::ScopedLogCapture log;
    failGame = true;
    EXPECT_EQ(SceneManager::LoadScene(1, engine::LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "did not load"));
    EXPECT_EQ(SceneManager::LoadScene(7, engine::LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "build index 7"));
}
