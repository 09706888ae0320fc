/*
 * Starts the whole game rather than the panel fixture and checks that installing the panel module
 * creates its loading awaiter but no panel manager, and that loading still completes.
 */
#include "../startup/StartupFixture.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/boards/UILoadingAwaiter.h"

#include "engine/core/Scene.h"
#include "engine/di/ProjectContext.h"

using namespace startuptest;

TEST_F(StartupTest, ThePanelModuleMakesOnlyItsAwaiterAndTheGameLoadsPastIt) {
    Start();
    ASSERT_TRUE(engine::ProjectContext::HasInstance());
    engine::Container& project = engine::ProjectContext::Instance().GetContainer();
    auto awaiter = project.TryResolve<Modules::Core::UI::UILoadingAwaiter>();
    ASSERT_NE(awaiter, nullptr) << "the loading awaiter is made when the container starts";
    Frames(60);
    ASSERT_NE(Loader(), nullptr);
    EXPECT_TRUE(Loader()->IsLoadingComplete()) << "nothing waits on loading panels that never show";
    EXPECT_NE(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
    std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
    // Objects kept across scene loads live in a scene of their own, so it is added to make the
    // search for a manager cover them too.
    scenes.push_back(&engine::SceneManager::DontDestroyOnLoadScene());
    int managers = 0;
    for (engine::Scene* scene : scenes) {
        for (const auto& object : scene->Objects()) {
            if (object && object->GetComponent<Orvik::Core::UI::UIManager>()) ++managers;
        }
    }
    EXPECT_EQ(managers, 0) << "no framework panel manager is made";
    int ran = 0;
    // With no loading panel to wait for, the callback runs inside the call, which is why no frame
    // is stepped before the count.
    awaiter->Wait([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}
