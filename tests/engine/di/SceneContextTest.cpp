/*
 * Loads scenes from JSON and checks that a SceneContext injects their components before they
 * awake. The fixture writes one scene without a context and one with, and the value in each
 * ".Awake" line tells which container, if any, reached the component: 42 is the scene's answer and
 * -1 means none. Later tests cover objects made through the container, bindings created at scene
 * start, unloading, and a broken installer reference.
 */
#include "ContextComponents.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/SceneContext.h"

#include <algorithm>

namespace ditest {
namespace {

using engine::Container;
using engine::SceneContext;
using engine::SceneManager;

class SceneContextTest : public DiTest {
protected:
    SceneContextTest() {
        RegisterTestTypes();
        // The position in this list is the index given to LoadScene: 0 loads Other and 1 loads
        // Main.
        Write("Scenes/build.json", R"({"scenes": [
            {"name": "Other", "path": "Scenes/Other"}, {"name": "Main", "path": "Scenes/Main"}]})");
        Write("Scenes/Other.scene", R"({"objects": [{"name": "Plain", "components": [{"type": "Reader"}]}]})");
        // Readers come before the context in the file, one with an early execution order and
        // one on an inactive object.
        Write("Scenes/Main.scene", R"({"objects": [
            {"name": "Early", "components": [{"type": "EarlyReader"}]},
            {"name": "Reader", "components": [{"type": "Reader"}]},
            {"name": "Sleeper", "active": false, "components": [{"type": "Reader"}]},
            {"name": "Context", "components": [{"type": "SceneContext", "fields": {
                "m_monoInstallers": ["#Installers:ModuleInstaller"]}}]},
            {"name": "Installers", "components": [{"type": "ModuleInstaller", "fields": {
                "m_label": "Scene", "m_answer": 42}}]}
        ]})");
        Write("Resources/Thing.prefab", R"({"name": "Thing", "components": [{"type": "Reader"}]})");
        // EXPECT instead of ASSERT, because the return statement inside ASSERT does not compile in
        // a constructor.
        EXPECT_TRUE(engine::SceneLoader::Install());
    }

    // Keeps the order of the lines and drops the install and initialize ones, for tests that
    // compare awakes alone.
    std::vector<std::string> AwakesIn(const std::vector<std::string>& journal) {
        std::vector<std::string> out;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(out),
                     [](const std::string& line) { return line.find(".Awake") != std::string::npos; });
        return out;
    }
};

TEST_F(SceneContextTest, InjectsEveryComponentOfTheSceneBeforeAnyOtherAwake) {
    engine::ScopedLogCapture log;
    engine::Scene* scene = SceneManager::LoadScene(1);
    ASSERT_TRUE(scene);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    // Early comes first through its order of -100 and still has 42, so injection does not wait for
    // the context's turn to awake. Sleeper is inactive and writes no line.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Scene.Install", "Early.Awake 42", "Reader.Awake 42"}));

    SceneContext* context = SceneContext::ForScene(*scene);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->GetContainer()->Parent(), &engine::ProjectContext::Instance().GetContainer());

    Journal().clear();
    // The first activation runs the delayed Awake. Seeing 42 there shows that inactive objects
    // were injected as well.
    scene->Find("Sleeper")->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Sleeper.Awake 42"}));
}

TEST_F(SceneContextTest, ObjectsInstantiatedThroughTheContainerAreInjectedBeforeAwake) {
    engine::Scene* scene = SceneManager::LoadScene(1);
    ASSERT_TRUE(scene);
    Container& container = *SceneContext::ForScene(*scene)->GetContainer();
    // Drops the lines of the scene load so that the two Thing instances stand alone.
    Journal().clear();
    engine::GameObject* thing = container.InstantiateTemplate("Thing");
    ASSERT_TRUE(thing);
    engine::Instantiate("Thing");  // not through the container: not injected
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Thing.Awake 42", "Thing.Awake -1"}));

    engine::ScopedLogCapture log;
    EXPECT_EQ(container.InstantiateTemplate("Missing"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Missing"));
}

TEST_F(SceneContextTest, TemplateBindingsAreMadeAtStartInTheContextsOwnScene) {
    // Has to be set before Main loads, since the scene's ModuleInstaller calls it while
    // installing.
    ModuleInstaller::extra = [](Container& c) {
        c.Bind<Reader>().FromComponentInNewTemplate("Thing").AsSingle().NonLazy();
        c.BindInterfacesTo<Lifecycled>().AsSingle();
    };
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // Additive loading leaves Other as the active scene. An instance put into the active scene
    // would land in the wrong one, which the GetScene check below would reveal.
    engine::Scene* main = SceneManager::LoadScene(1, engine::LoadSceneMode::Additive);
    ASSERT_TRUE(main);
    ASSERT_NE(SceneManager::GetActiveScene(), main);
    // Plain shows -1 because its scene has no context. Thing awakes before even Early with its
    // -100, so NonLazy bindings are made before the scene's own objects awake.
    EXPECT_EQ(AwakesIn(Journal()), (std::vector<std::string>{"Plain.Awake -1", "Thing.Awake 42", "Early.Awake 42",
                                                              "Reader.Awake 42"}));

    Container& container = *SceneContext::ForScene(*main)->GetContainer();
    // The Ref follows the component's lifetime, so the test can see whether unloading the other
    // scene destroys it.
    engine::Ref<Reader> thing(container.Resolve<Reader>().get());
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->GetGameObject().GetScene(), main);
    EXPECT_EQ(container.Resolve<Reader>().get(), thing.Get());

    // The other scene going does not take the instance with it.
    SceneManager::UnloadSceneAsync(0);
    // The unload is asynchronous, so a few frames have to pass before its effect can be checked.
    Frames(3);
    EXPECT_TRUE(thing);

    // The scene going disposes its container only.
    Journal().clear();
    SceneManager::UnloadSceneAsync(*main);
    Frames(3);
    // One line and no more: the scene's container disposes its service, while the project context
    // lives on.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Lifecycled.Dispose"}));
    EXPECT_TRUE(engine::ProjectContext::HasInstance());
}

TEST_F(SceneContextTest, AMissingInstallerReferenceIsLoggedAndTheSceneStillLoads) {
    // Replaces the Main.scene written by the fixture. This works because the scene file is read
    // when LoadScene runs.
    Write("Scenes/Main.scene", R"({"objects": [
        {"name": "Reader", "components": [{"type": "Reader"}]},
        {"name": "Context", "components": [{"type": "SceneContext", "fields": {
            "m_monoInstallers": ["#Nowhere:ModuleInstaller"], "m_installerTemplates": ["Installers/Scene"]}}]}
    ]})");
    Write("Resources/Installers/Scene.prefab", R"({"name": "SceneInstaller", "components": [
        {"type": "ModuleInstaller", "fields": {"m_label": "FromTemplate", "m_answer": 5}}]})");
    engine::ScopedLogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "missing installer"));
    // The broken reference is skipped and the template's installer still binds 5, which Reader has
    // by the time it awakes.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"FromTemplate.Install", "Reader.Awake 5"}));
}

}  // namespace
}  // namespace ditest
