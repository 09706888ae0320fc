/*
 * Drives the startup from the start scene, build index 0, to the game scene, build index 1, using
 * the helpers of the StartupTest fixture. Loading steps are ManualWaiter objects, ordered by
 * number, that a test finishes by hand to hold loading at a chosen point. The bar's target tells
 * the stage: 0.25 during the steps, 0.55 once they end and 1 while the game scene loads. Steps,
 * flags and replaced content have to be in place before Start, and Frames then moves time on.
 */
#include "StartupFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/AudioListener.h"
#include "framework/startup/CoreAddressablesInstaller.h"
#include "framework/startup/CoreInstaller.h"
#include "framework/startup/CoreLoaderConfigs.h"
#include "framework/startup/CoreLoadingInstaller.h"

#include "engine/platform/Content.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

using namespace startuptest;
using engine::SceneManager;

TEST_F(StartupTest, PreInstallPutsTheCoreInstallersFirstAndAddsTheLoaderSettings) {
    std::vector<std::string> seen;
    // The hook runs inside Start, before anything is installed, and fills the list it captured by
    // reference. Installers of other types are passed over, so the list shows only how these three
    // stand to one another.
    engine::ProjectContext::AddPreInstallHook([&](engine::ProjectContext& context) {
        for (auto& installer : context.NormalInstallers()) {
            if (dynamic_cast<Orvik::Core::Installers::CoreInstaller*>(installer.get())) seen.push_back("Core");
            else if (dynamic_cast<Orvik::Core::Loading::Installers::CoreLoadingInstaller*>(installer.get()))
                seen.push_back("Loading");
            else if (dynamic_cast<Orvik::Core::Installers::CoreAddressablesInstaller*>(installer.get()))
                seen.push_back("Addressables");
        }
        // A failing ASSERT leaves only this lambda, not the test, but that is enough to protect
        // the index access in the next check.
        ASSERT_EQ(context.ScriptableObjectInstallers().size(), 1u);
        EXPECT_NE(dynamic_cast<Orvik::Modules::Core::Loading::CoreLoaderConfigs*>(context.ScriptableObjectInstallers()[0]),
                  nullptr);
    });
    Start();
    // The loading hook runs first and puts Core, Loading in front; the asset hook then puts its own in front.
    EXPECT_EQ(seen, (std::vector<std::string>{"Addressables", "Core", "Loading"}));
}

TEST_F(StartupTest, StepsRunInOrderBehindTheBarAndTheGameSceneReplacesTheStartScene) {
    // The later step is handed over first, so the run order can only come from the numbers and not
    // from the position in the list.
    auto late = std::make_shared<ManualWaiter>(-70);
    auto early = std::make_shared<ManualWaiter>(-90);
    AddSteps({late, early});
    Start();
    Frames(2);  // the country lookup (-100) goes first and hands on at the next frame
    ASSERT_NE(Loader(), nullptr);
    EXPECT_TRUE(early->started);
    EXPECT_FALSE(late->started) << "a step starts only when the one before it has completed";
    EXPECT_FLOAT_EQ(Screen()->Target(), 0.25f);

    early->Finish(true);
    Frames(2);
    EXPECT_TRUE(late->started);
    // The steps share one target, so finishing the first of them does not move it.
    EXPECT_FLOAT_EQ(Screen()->Target(), 0.25f);
    const float shownBefore = Screen()->ShownValue();
    late->Finish(true);
    Frames(2);
    // A lower bound, because the target may already have moved on to the game scene's 1 within
    // these two frames.
    EXPECT_GE(Screen()->Target(), 0.55f);
    EXPECT_GE(Screen()->ShownValue(), shownBefore);

    Frames(10);
    EXPECT_TRUE(Loader()->IsLoadingComplete());
    EXPECT_FLOAT_EQ(Screen()->Target(), 1.f);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), nullptr);
    ASSERT_NE(SceneManager::GetSceneByBuildIndex(1), nullptr);
    auto* camera = Loader()->m_camera.Get();
    ASSERT_NE(camera, nullptr) << "the loader and its camera are kept across scenes";
    // The camera's object is switched off, yet its listener component keeps its own enabled flag:
    // the two states are independent.
    EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
    EXPECT_TRUE(camera->GetGameObject().GetComponent<engine::AudioListener>()->Enabled());
}

TEST_F(StartupTest, AFailedStepIsLoggedByNameAndLoadingGoesOn) {
    engine::ScopedLogCapture log;
    auto failing = std::make_shared<ManualWaiter>(-50);
    // Its number places it directly behind the failing step, so it would be the next to start if
    // the sequence went on.
    auto never = std::make_shared<ManualWaiter>(-40);
    AddSteps({failing, never});
    Start();
    Frames(1);
    failing->Finish(false);
    Frames(12);
    EXPECT_FALSE(never->started) << "a failure ends the sequence";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ActionCommand(ManualWaiter-50) failed; loading goes on"));
    EXPECT_TRUE(Loader()->IsLoadingComplete());
    EXPECT_NE(SceneManager::GetSceneByBuildIndex(1), nullptr);
}

TEST_F(StartupTest, BarEasesTowardItsTargetAndShows99PercentUntilItIsThere) {
    auto hold = std::make_shared<ManualWaiter>(-10);
    AddSteps({hold});
    Start();
    Frames(1);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetGameObject().ActiveSelf()) << "without the publisher flag the loading screen shows at once";
    auto* percent = screen->m_percent.Get();
    ASSERT_NE(percent, nullptr);
    Frames(30);
    const float shown = screen->ShownValue();
    EXPECT_GT(shown, 0.f);
    EXPECT_LT(shown, 0.25f);
    // The percentage is cut off, not rounded: a shown value of 0.248 reads "24%".
    EXPECT_EQ(percent->GetText(), fmt::format("{}%", static_cast<int>(shown * 100.f)));

    screen->ChangeProgress(1.f);
    // The step is still held, so the bar was on its way to 0.25 when the new target came. It is
    // moved to that old target at once and eases toward 1 from there.
    EXPECT_FLOAT_EQ(screen->ShownValue(), 0.25f) << "a new target first jumps to the previous one";
    // Easing comes ever closer without arriving. Even after 200 long frames the value lies between
    // 0.999 and 1, and cutting off the fraction leaves 99.
    Frames(200, 0.1f);
    EXPECT_GT(screen->ShownValue(), 0.999f);
    EXPECT_LT(screen->ShownValue(), 1.f);
    EXPECT_EQ(percent->GetText(), "99%");
}

TEST_F(StartupTest, WhenTheStepsEndTheBarJumpsTo55PercentAtOnceAndEasesOnFromThere) {
    auto hold = std::make_shared<ManualWaiter>(-10);
    AddSteps({hold});
    Start();
    Frames(30);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_LT(screen->ShownValue(), 0.25f);
    hold->Finish(true);
    int frames = 0;
    // Goes frame by frame to catch the first one in which the target is 1, since further frames
    // would let the bar ease away from 0.55. The limit of 10 ends the loop if that never happens,
    // and the ASSERT after it then fails.
    while (screen->Target() < 1.f && frames < 10) {
        EXPECT_LT(screen->ShownValue(), 0.25f) << "still easing toward the steps' target";
        Frames(1);
        ++frames;
    }
    ASSERT_FLOAT_EQ(screen->Target(), 1.f) << "the game scene is loading";
    // No sub-loader is bound: 0.55 is reached at once, not eased to, and easing toward 1 starts there.
    EXPECT_GE(screen->ShownValue(), 0.55f);
    // The narrow upper bound leaves room for a little easing from 0.55 toward 1, but not for a bar
    // that started anywhere higher.
    EXPECT_LT(screen->ShownValue(), 0.56f);
}

TEST_F(StartupTest, PublisherFlagShowsTheSplashFirstAndHidesTheLoadingScreenAtTheEnd) {
    SetPublisherFlag(true);
    // Holds loading open, so that the splash ends by its own time and not because loading has
    // finished.
    auto hold = std::make_shared<ManualWaiter>(-10);
    AddSteps({hold});
    Start();
    Frames(1);
    auto* splash = Loader()->m_splashScreenController.Get();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Screen()->GetGameObject().ActiveSelf()) << "the loading screen waits for the splash";
    // At 60 frames a second, 160 frames are about 2.7 s, just past the splash.
    Frames(160);  // the splash takes 2.5 s
    EXPECT_FALSE(splash->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Screen()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Screen()->m_vantreoLogo->ActiveSelf());
    hold->Finish(true);
    Frames(12);
    EXPECT_TRUE(Loader()->IsLoadingComplete());
    EXPECT_FALSE(Screen()->GetGameObject().ActiveSelf()) << "with the flag the loading screen is hidden";
}

TEST_F(StartupTest, WithTheShippedSettingsLoadingFasterThanTheSplashEndsWithTheSplashHidden) {
    engine::Resources::UnloadAll();  // drop the fixture's flag: the settings as shipped
    auto* config = engine::Resources::Load<Orvik::Modules::Core::Loading::LoadingLogoConfig>("Loading/LoadingLogoConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->UseVantreoLoadings()) << "the shipped build shows the publisher splash";
    Start();
    Frames(60);  // 1 s: the shipped loading steps are done, the 2.5 s splash is not
    ASSERT_NE(Loader(), nullptr);
    ASSERT_TRUE(Loader()->IsLoadingComplete());
    auto* splash = Loader()->m_splashScreenController.Get();
    ASSERT_NE(splash, nullptr) << "the splash is kept with the loader";
    EXPECT_FALSE(splash->GetGameObject().ActiveSelf()) << "hiding the loading ends the splash";
    // When the splash runs its full time, its end is what brings up the loading screen. Here
    // loading is already over, so that moment must not show the screen again.
    Frames(200);  // well past the splash's own time
    EXPECT_FALSE(splash->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Screen()->GetGameObject().ActiveSelf());
}

TEST_F(StartupTest, ASecondLoaderDestroysItselfAndAnAlreadyLoadedGameSceneIsKept) {
    Start();
    Frames(1);
    auto* first = Loader();
    ASSERT_NE(first, nullptr);
    // The game scene is up before loading completes: no second copy is loaded.
    ASSERT_NE(SceneManager::LoadScene(1, engine::LoadSceneMode::Additive), nullptr);
    // Loading the start scene again brings in a second loader, which has to give way to the first.
    auto* again = SceneManager::LoadScene(0, engine::LoadSceneMode::Additive);
    ASSERT_NE(again, nullptr);
    Frames(12);
    EXPECT_EQ(Loader(), first);
    int loaders = 0;
    for (auto* scene : SceneManager::LoadedScenes()) {
        for (auto& object : scene->Objects()) loaders += object->GetComponent<Orvik::Core::Loading::CoreLoader>() ? 1 : 0;
        if (scene->BuildIndex() == 1) {
            EXPECT_EQ(scene, SceneManager::GetSceneByBuildIndex(1));
        }
    }
    // The surviving loader is kept across scenes and so lives in this separate scene. Counting the
    // loaded scenes alone would miss it.
    for (auto& object : SceneManager::DontDestroyOnLoadScene().Objects())
        loaders += object->GetComponent<Orvik::Core::Loading::CoreLoader>() ? 1 : 0;
    EXPECT_EQ(loaders, 1);
    int gameScenes = 0;
    for (auto* scene : SceneManager::LoadedScenes()) gameScenes += scene->BuildIndex() == 1 ? 1 : 0;
    EXPECT_EQ(gameScenes, 1);
}

namespace {

// The shipped content with one resource left out, for the length of a test.
class ContentWithout {
public:
    // Rebuilds the content root from symbolic links in a temporary folder, so the shipped files
    // stay untouched. Resources becomes a real folder that is linked entry by entry, because a
    // link to the whole folder would bring the omitted file back. The name is compared only with
    // direct entries of Resources; one that matches nothing leaves the content complete.
    explicit ContentWithout(const std::string& resourceFile) : folder_("startup-content") {
        namespace fs = std::filesystem;
        const fs::path shipped = engine::Content::Root();
        const fs::path& root = folder_.Path();
        fs::create_directories(root / "Resources");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Resources") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(shipped / "Resources")) {
            if (entry.path().filename() == resourceFile) continue;
            const fs::path link = root / "Resources" / entry.path().filename();
            if (entry.is_directory()) fs::create_directory_symlink(entry.path(), link);
            else fs::create_symlink(entry.path(), link);
        }
        // Drops what is already loaded, so that later loads read from the new root and the omitted
        // resource is not served from memory.
        engine::Resources::UnloadAll();
        engine::Content::SetRoot(root.string());
    }
    // Unloads again, so that nothing read from the temporary folder carries over into the next
    // test. The folder member is destroyed after this body, when the root no longer points to it.
    ~ContentWithout() {
        engine::Resources::UnloadAll();
        engine::Content::SetRoot("");
    }

private:
    testsupport::TempFolder folder_;
};

}  // namespace

TEST_F(StartupTest, WithoutTheLoaderSettingsLoadingStopsWithTheLoadingScreenUp) {
    ContentWithout content("CoreLoaderConfigs.asset");
    // Has to come after the content is swapped, because the swap unloads all resources and a flag
    // set earlier would go with them.
    SetPublisherFlag(false);
    engine::ScopedLogCapture log;
    Start();
    Frames(30);
    ASSERT_NE(Loader(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "CoreLoaderConfigs"));
    EXPECT_FALSE(Loader()->IsLoadingComplete());
    // The target stays at the steps' value: loading stops before the game scene is requested, and
    // the start scene remains.
    EXPECT_FLOAT_EQ(Screen()->Target(), 0.25f);
    EXPECT_TRUE(Screen()->GetGameObject().ActiveSelf());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
    EXPECT_NE(SceneManager::GetSceneByBuildIndex(0), nullptr);
}

TEST_F(StartupTest, WithoutAWorkingGameSceneTheLoaderStopsWithTheLoadingScreenUp) {
    const auto shipped = SceneManager::BuildScenes();
    ASSERT_GE(shipped.size(), 2u);
    // Restores the build list in a destructor, so that it also happens when a failing ASSERT
    // returns from the test early.
    struct RestoreBuild {
        std::vector<engine::BuildScene> scenes;
        ~RestoreBuild() { SceneManager::SetBuildScenes(scenes); }
    } restore{shipped};
    struct Case {
        const char* what;
        std::vector<engine::BuildScene> build;
        const char* error;
    };
    const Case cases[] = {
        {"single-scene build", {shipped[0]}, "only the start scene"},
        {"game scene that fails to load", {shipped[0], {"Game", "Scenes/NoSuchScene"}}, "game scene did not load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::SetBuildScenes(c.build);
        // A new capture for each case, so an error logged in the first cannot satisfy the check in
        // the second.
        engine::ScopedLogCapture log;
        Start();
        Frames(30);
        ASSERT_NE(Loader(), nullptr);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.error));
        EXPECT_FALSE(Loader()->IsLoadingComplete());
        // The bar aims for 1 although loading never completes, so a full target is no proof that
        // the game scene is up.
        EXPECT_FLOAT_EQ(Screen()->Target(), 1.f);
        EXPECT_TRUE(Screen()->GetGameObject().ActiveSelf()) << "the loading screen stays";
        EXPECT_NE(SceneManager::GetSceneByBuildIndex(0), nullptr) << "the start scene is not unloaded";
        EXPECT_TRUE(Loader()->m_camera->GetGameObject().ActiveSelf());
        // The loader survives a reload of the start scene; start the next case afresh.
        engine::Lifecycle::DestroyImmediate(Loader()->GetGameObject());
    }
}
