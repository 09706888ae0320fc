/*
 * Follows the project context from its pre-install hooks through installing, awaking and
 * initializing to its disposal. The first call to ProjectContext::Instance() sets all of this off,
 * so a test has to write its files, set ModuleInstaller::extra and add its hooks before that call.
 * Most checks compare the whole journal, which pins the order of the steps as well as their
 * presence. The other tests cover scene changes, late hooks, broken entries and engine shutdown.
 */
#include "ContextComponents.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace ditest {
namespace {

using engine::Container;
using engine::ProjectContext;

class ProjectContextTest : public DiTest {
protected:
    ProjectContextTest() {
        RegisterTestTypes();
        // AnswerSettings binds this 7 under "Answer" once a hook has put the asset on the
        // context's list.
        Write("Resources/Settings/Answer.asset", R"({"type": "AnswerSettings", "fields": {"m_value": 7}})");
        // The template sets no m_answer, so its ModuleInstaller keeps -1 and binds no answer
        // itself. The Reader on the child therefore shows a value bound elsewhere: 7 from the
        // asset or 3 from extra, depending on the test.
        Write("Resources/Installers/Module.prefab", R"({
            "name": "Module",
            "components": [{"type": "ModuleInstaller", "fields": {"m_label": "Module"}}],
            "children": [{"name": "Child", "components": [{"type": "Reader"}]}]})");
    }

    // The start-up hooks of two modules, as the framework registers them.
    void AddHooks() {
        ProjectContext::AddPreInstallHook([](ProjectContext& context) {
            Journal().push_back("hook 1 sees " + std::to_string(context.NormalInstallers().size()));
            // A local copy of the list: changes to it reach the context only through the setter
            // below. The asset and template lists are handled the same way.
            auto list = context.NormalInstallers();
            list.insert(list.begin(), std::make_shared<NamedInstaller>("Loading"));
            // This also inserts at the front, so the installer added last runs first: Loading,
            // then Core ahead of it, gives Core, Loading.
            list.insert(list.begin(), std::make_shared<NamedInstaller>("Core", [](Container& c) {
                c.BindInterfacesTo<Lifecycled>().AsSingle();
            }));
            context.SetNormalInstallers(list);
            auto assets = context.ScriptableObjectInstallers();
            assets.push_back(engine::Resources::Load<AnswerSettings>("Settings/Answer"));
            context.SetScriptableObjectInstallers(assets);
            auto templates = context.InstallerTemplates();
            templates.push_back(ProjectContext::LoadInstallerTemplate("Installers/Module"));
            context.SetInstallerTemplates(templates);
        });
        ProjectContext::AddPreInstallHook([](ProjectContext& context) {
            // Runs after hook 1 and counts 2, which shows that hooks run in the order they were
            // added and see each other's edits.
            Journal().push_back("hook 2 sees " + std::to_string(context.NormalInstallers().size()));
        });
    }
};

TEST_F(ProjectContextTest, PreInstallHooksEditTheListsBeforeAnythingInstalls) {
    AddHooks();
    EXPECT_FALSE(ProjectContext::HasInstance());
    engine::ScopedLogCapture log;
    ProjectContext& context = ProjectContext::Instance();
    EXPECT_EQ(&context, &ProjectContext::Instance());
    // Both hooks come first, then the plain installers, the asset and the template. The child
    // awakes with 7 because the bindings are complete by then, and Initialize comes after the
    // awakes.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook 1 sees 0", "hook 2 sees 2", "Core.Install", "Loading.Install",
                                                   "Answer.Install", "Module.Install", "Child.Awake 7",
                                                   "Lifecycled.Initialize"}));
    EXPECT_EQ(*context.GetContainer().Resolve<int>("Answer"), 7);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

// A manager component made from a template, bound to its interfaces and itself.
class Manager : public Reader, public engine::IInitializable {
public:
    using Interfaces = engine::TypeList<engine::IInitializable>;
    void Initialize() override { Journal().push_back("Manager.Initialize " + std::to_string(value)); }
};

TEST_F(ProjectContextTest, APrototypeBindingMakesOneInjectedComponentAtStart) {
    // RegisterTestTypes does not cover Manager, so it is registered here for the prefab to name
    // it.
    engine::ComponentRegistry::Register<Manager>("Manager");
    Write("Resources/Managers/Manager.prefab", R"({"name": "Manager", "components": [{"type": "Manager"}]})");
    // Reaches the context through the ModuleInstaller in the Module template. Binding 3 here does
    // not clash with that installer, whose own answer stays at -1.
    ModuleInstaller::extra = [](Container& c) {
        c.BindInstance(3).WithId("Answer");
        c.BindInterfacesAndSelfTo<Manager>()
            .FromComponentInNewPrototype(*engine::Resources::LoadTemplate("Managers/Manager"))
            .AsSingle()
            .NonLazy();
    };
    ProjectContext::AddPreInstallHook([](ProjectContext& context) {
        context.SetInstallerTemplates({ProjectContext::LoadInstallerTemplate("Installers/Module")});
    });
    Container& container = ProjectContext::Instance().GetContainer();
    // Nothing has resolved Manager yet, so its lines come from NonLazy making it during start. The
    // 3 in Manager.Awake shows that it was injected before it awoke.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Module.Install", "Child.Awake 3", "Manager.Awake 3",
                                                   "Manager.Initialize 3"}));
    auto manager = container.Resolve<Manager>();
    // IInitializable is a second base of Manager, so its address may differ from the object's. The
    // cast brings both pointers to the same type before they are compared.
    EXPECT_EQ(dynamic_cast<Manager*>(container.Resolve<engine::IInitializable>().get()), manager.get());
    EXPECT_EQ(manager->GetTransform().Parent(), &ProjectContext::Instance().Root()->GetTransform());
}

TEST_F(ProjectContextTest, InstallerTemplatesSurviveSceneChanges) {
    AddHooks();
    engine::SceneManager::SetBuildScenes({{"A", ""}, {"B", ""}});
    // The builder adds nothing and reports success, so the two scenes need no files.
    engine::SceneManager::SetSceneBuilder([](engine::Scene&, const engine::BuildScene&) { return true; });
    engine::SceneManager::LoadScene(0);
    ProjectContext& context = ProjectContext::Instance();
    ASSERT_TRUE(context.Root());
    // A Ref turns false when its object is destroyed, so the check after the scene change can tell
    // whether the component survived.
    engine::Ref<Reader> reader(context.Root()->GetComponentInChildren<Reader>());
    ASSERT_TRUE(reader);
    EXPECT_EQ(context.Root()->GetScene(), &engine::SceneManager::DontDestroyOnLoadScene());

    engine::SceneManager::LoadScene(1);
    // Steps two frames so that work put off to a later frame has had its chance before the checks.
    Frames(2);
    EXPECT_TRUE(reader);
    EXPECT_EQ(&ProjectContext::Instance(), &context);
    // A second context, or a second start of this one, would raise the count to 2.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Lifecycled.Initialize"), 1);
}

TEST_F(ProjectContextTest, ResetDisposesAndForgetsTheHooks) {
    AddHooks();
    ProjectContext::Instance();
    // Watches the root object through the Ref, which has to read false after Reset.
    engine::Ref<engine::GameObject> root(ProjectContext::Instance().Root());
    // Drops the lines from start-up so that the comparison below covers Reset alone.
    Journal().clear();
    ProjectContext::Reset();
    EXPECT_FALSE(ProjectContext::HasInstance());
    EXPECT_FALSE(root);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Lifecycled.Dispose"}));

    Journal().clear();
    ProjectContext::Instance();
    EXPECT_TRUE(Journal().empty());  // a fresh context without the old hooks
}

TEST_F(ProjectContextTest, AHookAddedTooLateIsReportedAndNotRun) {
    // Creates the context first, which is what makes the hook below late.
    ProjectContext::Instance();
    engine::ScopedLogCapture log;
    bool ran = false;
    ProjectContext::AddPreInstallHook([&ran](ProjectContext&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "after the project context was created"));
}

TEST_F(ProjectContextTest, BrokenEntriesAreLoggedAndTheRestInstalls) {
    ProjectContext::AddPreInstallHook([](ProjectContext& context) {
        // A null entry, one that throws and a working one: the last has to run in spite of the two
        // before it.
        context.SetNormalInstallers({nullptr, std::make_shared<NamedInstaller>("Throws", [](Container&) {
                                         throw std::runtime_error("boom");
                                     }),
                                     std::make_shared<NamedInstaller>("After")});
        // No prefab of this name is written, so the list gets a null entry, which the last check
        // looks for.
        context.SetInstallerTemplates({ProjectContext::LoadInstallerTemplate("Installers/Missing")});
    });
    engine::ScopedLogCapture log;
    ProjectContext::Instance();
    // NamedInstaller writes its line before it runs extra, so "Throws.Install" appears although
    // that installer fails.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Throws.Install", "After.Install"}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "null installer"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "null installer template"));
}

// Does not use DiTest, whose engine lives until the test is over: here the engine has to be gone
// before the checks run.
TEST(ProjectContextShutdownTest, EngineShutdownResetsTheContext) {
    Journal().clear();
    {
        engine::ManualClock clock;
        engine::Engine engine(clock);
        ProjectContext::AddPreInstallHook([](ProjectContext& context) {
            context.SetNormalInstallers({std::make_shared<NamedInstaller>("Core", [](Container& c) {
                c.BindInterfacesTo<Lifecycled>().AsSingle();
            })});
        });
        ProjectContext::Instance();
    }
    EXPECT_FALSE(ProjectContext::HasInstance());
    // Looks at the last line alone, since start-up has already written the install and initialize
    // lines.
    EXPECT_EQ(Journal().back(), "Lifecycled.Dispose");
}

}  // namespace
}  // namespace ditest
