/*
 * Loads and unloads scenes through SceneManager and checks which scenes and objects are left. The
 * fixture lists two build scenes and a builder that gives each a root with a Recorder, so the
 * journal shows whose hooks ran. Plain loads take effect within the call, while async operations
 * are queued and are done after two frames. The later tests queue operations that get in each
 * other's way, or destroy objects while their scene is unloading.
 */
#include "CoreFixture.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

using namespace coretest;
using engine::SceneManager;

namespace {

class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        // The position in this list is the build index the tests use: Start is 0 and Game is 1.
        SceneManager::SetBuildScenes({{"Start", "Scenes/Start"}, {"Game", "Scenes/Game"}});
        SceneManager::SetSceneBuilder([this](engine::Scene& s, const engine::BuildScene& entry) {
            // The flag is read when a scene is built, so a test can set it after the fixture has
            // installed the builder. Returning false makes the load fail.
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
    // A scene that is still loading cannot be found by its index.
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
    // The builder named this root, from "Start" and "Root"; it stays in the scene and goes with
    // it, unlike Keeper.
    engine::Ref<engine::GameObject> root(start->Find("StartRoot"));
    // Moves Keeper into a scene of its own that the unload does not touch.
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
    // After the failed build the index must not lead to a half-made scene.
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "did not load"));
    // The list has only the indexes 0 and 1.
    EXPECT_EQ(SceneManager::LoadScene(7, engine::LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "build index 7"));
}

// Operations queued for one frame where an earlier one takes the scene a later one names.
TEST_F(ScenesTest, QueuedUnloadsOfASceneAlreadyGoneDoNothing) {
    struct Case {
        const char* name;
        bool singleLoadFirst;  // a single load of the game scene unloads the start scene first
    };
    for (const Case& c : {Case{"two unloads of one scene", false}, Case{"single load, then unload", true}}) {
        SCOPED_TRACE(c.name);
        SceneManager::LoadScene(0, engine::LoadSceneMode::Single);
        ASSERT_NE(SceneManager::GetSceneByBuildIndex(0), nullptr);
        // Good only until the frames below run; it serves to queue the unloads while the scene
        // still exists.
        engine::Scene& start = *SceneManager::GetSceneByBuildIndex(0);
        std::vector<std::shared_ptr<engine::AsyncOperation>> ops;
        // Queued ahead of both unloads, so by the time they are carried out the single load has
        // already taken the start scene away.
        if (c.singleLoadFirst) ops.push_back(SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Single));
        ops.push_back(SceneManager::UnloadSceneAsync(start));
        ops.push_back(SceneManager::UnloadSceneAsync(start));
        Frame();
        Frame();
        for (auto& op : ops) EXPECT_TRUE(op->IsDone());
        EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), nullptr);
        // With the load first, Game must be there and stay there; with two unloads it was never
        // loaded.
        EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1) != nullptr, c.singleLoadFirst)
            << "the new scene is not taken for the one that went";
        Frame();
    }
}

TEST_F(ScenesTest, UnloadingASceneThatIsNotLoadedIsAnError) {
    engine::ScopedLogCapture log;
    engine::Scene* start = SceneManager::LoadScene(0, engine::LoadSceneMode::Additive);
    ASSERT_NE(start, nullptr);
    auto first = SceneManager::UnloadSceneAsync(*start);
    Frame();
    Frame();
    ASSERT_TRUE(first->IsDone());
    // Game is in the build list but was not loaded. The operation comes back already done, so code
    // that waits for it does not hang.
    auto second = SceneManager::UnloadSceneAsync(1);
    EXPECT_TRUE(second->IsDone());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "build index 1"));
}

TEST_F(ScenesTest, ARootThatDestroysAnotherWhileItsSceneUnloadsIsFreedOnce) {
    struct Killer : engine::Component {
        // A Ref and not a raw pointer: if the other object goes first it turns null, and the hook
        // does nothing.
        engine::Ref<engine::GameObject> other;
        void OnDestroy() override {
            if (auto* o = other.Get()) engine::Lifecycle::DestroyImmediate(*o);
        }
    };
    engine::Scene* start = SceneManager::LoadScene(0, engine::LoadSceneMode::Additive);
    ASSERT_NE(start, nullptr);
    auto* first = start->CreateGameObject("First");
    auto* second = start->CreateGameObject("Second");
    second->AddComponent<Recorder>("Second");
    // First's hook destroys Second although the unload of their scene has Second to destroy as
    // well.
    first->AddComponent<Killer>()->other = engine::Ref<engine::GameObject>(second);
    auto op = SceneManager::UnloadSceneAsync(0);
    Frame();
    Frame();
    EXPECT_TRUE(op->IsDone());
    // Killer is no Recorder and leaves no line; a Second destroyed twice would make it three.
    EXPECT_EQ(Only("OnDestroy").size(), 2u);  // StartRoot's and Second's
}

TEST_F(ScenesTest, ObjectsKeptAcrossLoadsGetTheirHooksWhenTheScenesGo) {
    SceneManager::LoadScene(0, engine::LoadSceneMode::Single);
    auto* keeper = SceneManager::GetSceneByBuildIndex(0)->CreateGameObject("Keeper");
    keeper->AddComponent<Recorder>("Keeper");
    SceneManager::DontDestroyOnLoad(*keeper);
    engine::Lifecycle::Destroy(*keeper);  // asked for, not yet done, when the scenes go
    // No frame has run since the request, so it is still pending here. Keeper must get OnDestroy
    // once, not once for the request and again for the reset, and after the objects of the loaded
    // scene.
    SceneManager::Reset();
    EXPECT_EQ(Only("OnDestroy"), (std::vector<std::string>{"Start.OnDestroy", "Keeper.OnDestroy"}));
}
