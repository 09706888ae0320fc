/*
 * Checks how scenes are loaded from JSON files. Each scene test writes its files first, then calls
 * Install to read the build list, and then loads a scene by its index in that list. Outcomes are
 * judged by the returned scene pointer and by the errors that a ScopedLogCapture collects while it
 * is in scope. Project settings have one test of their own, which needs no Install.
 */
#include "DataFixture.h"

#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"

namespace datatest {
namespace {

class SceneLoaderTest : public DataTest {
protected:
    // Start gets index 0 and Game index 1. The tests load by these numbers, so reordering the
    // entries breaks them. Only the list is written here; a test that loads a scene must supply
    // the scene file itself.
    void WriteBuildList() {
        Write("Scenes/build.json", R"({"scenes": [{"name": "Start", "path": "Scenes/Start"},
                                                  {"name": "Game", "path": "Scenes/Game"}]})");
    }
};

TEST_F(SceneLoaderTest, InstallReadsTheBuildListInOrder) {
    WriteBuildList();
    ASSERT_TRUE(engine::SceneLoader::Install());
    const auto& scenes = engine::SceneManager::BuildScenes();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].name, "Start");
    EXPECT_EQ(scenes[1].path, "Scenes/Game");
}

TEST_F(SceneLoaderTest, BadBuildListFailsWithAnError) {
    // The empty text stands for a list that does not exist, so it has to come first: later passes
    // leave a file behind. The other two give a value of the wrong type and JSON that is cut
    // short.
    for (const char* text : {"", R"({"scenes": 3})", R"({"scenes": [)"}) {
        SCOPED_TRACE(text);
        if (*text) Write("Scenes/build.json", text);
        engine::ScopedLogCapture log;
        EXPECT_FALSE(engine::SceneLoader::Install());
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "build.json"));
    }
}

TEST_F(SceneLoaderTest, AdditiveLoadOverFramesBuildsTheSceneBeforeAnyAwake) {
    WriteBuildList();
    Write("Scenes/Start.scene", R"({"objects": []})");
    Write("Resources/Ball.prefab", R"({"name": "Ball", "components": [{"type": "Noter"}]})");
    // Level is listed before Hud, so its reference names an object that comes later in the file
    // and under a different root.
    Write("Scenes/Game.scene", R"({"objects": [
        {"name": "Level", "components": [{"type": "Linker", "fields": {"m_target": "#Hud/Score", "m_count": 2}}]},
        {"name": "Hud", "children": [{"name": "Score", "components": [{"type": "Noter"}]}]},
        {"template": "Ball", "name": "Ball", "position": [0, 2, 0]}]})");
    ASSERT_TRUE(engine::SceneLoader::Install());
    auto* start = engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(start);

    // Starts at -1 so that an event that never fires is not mistaken for a scene with no awake
    // components, which gives 0.
    int awakeAtBuild = -1;
    auto built = engine::SceneLoader::SceneBuilt.Subscribe([&](engine::Scene& scene) {
        awakeAtBuild = 0;
        for (auto* root : scene.GetRootGameObjects())
            for (auto* n : root->GetComponentsInChildren<Noter>()) awakeAtBuild += n->IsAwake() ? 1 : 0;
    });
    engine::ScopedLogCapture log;
    auto op = engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    // The call only starts the load. Until frames have run, the operation is not done and the
    // scene cannot be looked up.
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
    // The limit of five frames makes a stuck load fail at the assertion below instead of hanging
    // the test.
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Frames(1);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    auto* game = engine::SceneManager::GetSceneByBuildIndex(1);
    ASSERT_TRUE(game && game->IsValid());
    EXPECT_TRUE(start->IsValid());  // additive: the start scene stays
    EXPECT_EQ(awakeAtBuild, 0);
    auto* level = game->Find("Level");
    auto* score = game->Find("Hud/Score");
    ASSERT_TRUE(level && score);
    EXPECT_EQ(level->GetComponent<Linker>()->target.Get(), score);  // across roots of the scene
    EXPECT_EQ(level->GetComponent<Linker>()->count, 2);
    EXPECT_TRUE(score->GetComponent<Noter>()->IsAwake());
    auto* ball = game->Find("Ball");
    ASSERT_TRUE(ball);
    // Ball.prefab gives no position, so this one comes from the entry in the scene file.
    EXPECT_EQ(ball->GetTransform().Position(), glm::vec3(0, 2, 0));
    EXPECT_TRUE(ball->GetComponent<Noter>()->IsAwake());
}

TEST_F(SceneLoaderTest, MissingOrMalformedSceneFailsAndTheSceneIsNotValid) {
    WriteBuildList();
    struct Case {
        const char* label;
        const char* text;  // null: no file
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"missing file", nullptr, "Game.scene"},
        {"malformed JSON", R"({"objects": [{"name": )", "Malformed scene file"},
        {"objects not a list", R"({"objects": {"name": "A"}})", "\"objects\" must be an array"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        // Takes away the file of the previous case, so that the null case really finds none.
        // Removing a file that does not exist is not an error.
        std::filesystem::remove(root / "Scenes/Game.scene");
        if (testCase.text) Write("Scenes/Game.scene", testCase.text);
        // The build list is good in every case. A bad scene file shows up only when that scene is
        // loaded.
        ASSERT_TRUE(engine::SceneLoader::Install());
        engine::ScopedLogCapture log;
        auto op = engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 5 && !op->IsDone(); ++i) Frames(1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, testCase.logged));
        // Two messages are expected: the cause, which differs by case, and the general one that
        // the load failed.
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "did not load"));
        EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
        // The direct load must fail in the same way as the one spread over frames.
        EXPECT_EQ(engine::SceneManager::LoadScene(1, engine::LoadSceneMode::Additive), nullptr);
    }
}

TEST_F(SceneLoaderTest, SceneReferencesNameARootFirst) {
    WriteBuildList();
    Write("Scenes/Start.scene", R"({"objects": [
        {"name": "A", "components": [{"type": "Linker", "fields": {"m_target": "#", "m_anchor": "#B"}}]},
        {"name": "B"}]})");
    ASSERT_TRUE(engine::SceneLoader::Install());
    engine::ScopedLogCapture log;
    auto* scene = engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(scene);
    auto* linker = scene->Find("A")->GetComponent<Linker>();
    EXPECT_FALSE(linker->target);  // "#" alone is no object of a scene
    // The bad reference is logged once, and it does not stop m_anchor in the same component from
    // being set.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "'m_target'"), 1u);
    // The same form of reference gives a GameObject or its Transform, depending on the type of the
    // field.
    EXPECT_EQ(linker->anchor.Get(), &scene->Find("B")->GetTransform());
}

TEST_F(SceneLoaderTest, ProjectSettingsSetTheExecutionOrder) {
    // A value that is not a number costs only its own entry: "Bad" is logged and keeps order 0,
    // the other two are applied, and Load still returns true.
    Write("ProjectSettings.json", R"({"executionOrder": {"EarlyNoter": -10, "LateNoter": 20, "Bad": "first"}})");
    engine::ScopedLogCapture log;
    EXPECT_TRUE(engine::ProjectSettings::Load());
    EXPECT_EQ(engine::ExecutionOrder::Get("EarlyNoter"), -10);
    EXPECT_EQ(engine::ExecutionOrder::Get("LateNoter"), 20);
    EXPECT_EQ(engine::ExecutionOrder::Get("Bad"), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'Bad'"));

    std::filesystem::remove(root / "ProjectSettings.json");
    EXPECT_FALSE(engine::ProjectSettings::Load());
}

}  // namespace
}  // namespace datatest
