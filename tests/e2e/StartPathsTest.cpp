// Both start scenes bring the game scene up, headless, as zesto-run --start-scene does.
#include "app/GameStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/startup/CoreLoader.h"
#include "game_data/registry/ServiceLocator.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"
#include "ui/splash/Splashstrap.h"

#include <gtest/gtest.h>

namespace {

// The destructor body runs before `folder` is destroyed, so the platform is reset while the
// temporary folder object still exists.
class StartPathsTest : public ::testing::Test {
protected:
    ~StartPathsTest() override { engine::Platform::Reset(); }

    testsupport::TempFolder folder{"zesto-start"};
};

TEST_F(StartPathsTest, EachStartSceneLeadsIntoTheGameScene) {
    struct Case {
        const char* startScene;
        const char* firstScene;
        bool startSceneStays;
    };
    // The cases differ in what becomes of the start scene at build index 0: the loader scene is
    // gone once the game scene at index 1 is up, while the splash scene stays loaded beside it.
    for (const Case& c : {Case{"loader", "Start", false}, Case{"splash", "Splash", true}}) {
        SCOPED_TRACE(c.startScene);
        app::AppOptions options;
        // A subfolder for each case keeps the second start from reading what the first one saved.
        options.dataDir = (folder.Path() / c.startScene).string();
        options.logLevel = "warning";
        options.startScene = c.startScene;
        ASSERT_TRUE(app::PrepareGame(options));
        testsupport::SaveAcceptedConsent();
        int announced = 0;
        auto watch = Splashstrap::OnGameSceneLoad.Subscribe([&] { ++announced; });
        engine::ScopedLogCapture log;
        // The engine is built on this clock, so the clock stands outside the inner block and
        // outlives it. The block also ends the engine before the preferences backend is dropped
        // and the log is read.
        engine::ManualClock clock;
        {
            engine::Engine engine(clock, app::EngineOptions());
            ASSERT_EQ(engine::SceneManager::BuildScenes().at(0).name, c.firstScene);
            ASSERT_TRUE(app::LoadStartScene());
            // 180 frames of 1/60 s give the game scene 3 s of game time to come up.
            for (int i = 0; i < 180; ++i) engine.Step(1.f / 60.f);
            ASSERT_NE(engine::SceneManager::GetSceneByBuildIndex(1), nullptr) << "the game scene is up";
            EXPECT_NE(ServiceLocator::Instance(), nullptr);
            EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0) != nullptr, c.startSceneStays);
            if (c.startSceneStays) {
                EXPECT_EQ(announced, 1) << "the splash announced the game scene once";
                EXPECT_EQ(engine::Time::TargetFrameRate(), 60) << "this desktop is no weak device";
            } else {
                ASSERT_NE(Orvik::Core::Loading::CoreLoader::Instance(), nullptr);
                EXPECT_TRUE(Orvik::Core::Loading::CoreLoader::Instance()->IsLoadingComplete());
                EXPECT_EQ(announced, 0);
            }
            engine.Quit();
        }
        engine::PlayerPrefs::SetBackend(nullptr);
        // Capture began after PrepareGame, so these records come from the engine's run and
        // shutdown. Warnings pass; a record ranked Error or higher fails the case.
        for (auto& r : log->Records()) {
            EXPECT_LT(static_cast<int>(r.level), static_cast<int>(engine::LogLevel::Error)) << r.message;
        }
    }
}

TEST_F(StartPathsTest, AnUnknownStartSceneStopsTheRunBeforeItBegins) {
    app::AppOptions options;
    options.dataDir = folder.Path().string();
    options.logLevel = "warning";
    options.startScene = "intro";
    // The capture has to start before PrepareGame, because the refusal is logged inside that call.
    // No engine is built here.
    engine::ScopedLogCapture log;
    EXPECT_FALSE(app::PrepareGame(options));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unknown start scene 'intro'; the build list offers: loader, splash"));
    engine::PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
