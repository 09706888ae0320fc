// Whole-game runs, headless, from the start scene, as zesto-run does them.
#include "app/GameStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePreferences.h"
#include "framework/startup/CoreLoader.h"
#include "game_data/profile/CoinManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Runs the whole game for a fixed number of frames on a temporary data folder and inspects it from
// inside, through a callback made while the engine is up, or afterwards, through the log and the
// preferences file. Each Run builds and destroys its own engine and detaches the preferences
// backend, so two calls in one test act as two starts of the program sharing only the data folder.
class GameRunTest : public ::testing::Test {
protected:
    ~GameRunTest() override { engine::Platform::Reset(); }

    // One run of the game, by a player who accepted the consent before: start-up, `frames`
    // frames, then `during` (with the engine still up).
    void Run(int frames, const std::function<void()>& during = {}) {
        app::AppOptions options;
        options.dataDir = dataDir.string();
        options.logLevel = "warning";
        ASSERT_TRUE(app::PrepareGame(options));
        testsupport::SaveAcceptedConsent();
        // Outside the block below, so that the clock outlives the engine using it.
        engine::ManualClock clock;
        {
            engine::Engine engine(clock, app::EngineOptions());
            ASSERT_TRUE(app::LoadStartScene());
            for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
            if (during) during();
            engine.Quit();
        }
        // Detached only after the engine is destroyed, so its last writes still have a backend.
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    testsupport::TempFolder folder{"zesto-e2e"};
    // Refers into `folder`, so it must stay declared after it.
    const std::filesystem::path& dataDir = folder.Path();
};

TEST_F(GameRunTest, StartSceneLoadsIntoTheGameSceneWithoutErrors) {
    engine::ScopedLogCapture log;
    Run(120, [] {
        auto* loader = Orvik::Core::Loading::CoreLoader::Instance();
        ASSERT_NE(loader, nullptr);
        EXPECT_TRUE(loader->IsLoadingComplete());
        // Build index 0 is the start scene, which must be gone by now, and index 1 the game scene
        // that replaced it.
        EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0), nullptr);
        EXPECT_NE(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
        EXPECT_NE(ServiceLocator::Instance(), nullptr);
    });
    for (auto& r : log->Records()) {
        if (r.level >= engine::LogLevel::Error) ADD_FAILURE() << r.message;
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Loading complete"));
}

TEST_F(GameRunTest, SecondRunReadsBackWhatTheFirstSaved) {
    float coinsAfterFirst = 0;
    Run(120, [&] {
        auto model = ServiceLocator::Instance()->Get<Profile::IUserProfileModel>();
        ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(125));
        coinsAfterFirst = model->GetWallet<Shop::Impl::CoinCurrency>()->Amount();
    });
    // At least 125, not exactly, because a new profile may already own coins.
    EXPECT_GE(coinsAfterFirst, 125.f);
    {
        // The preferences file itself, in the data folder, holds what the first run saved.
        const auto file = dataDir / "prefs.db";
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        // Opened only after the first run has let go of its backend, and closed by the end of this
        // block before the second run uses the file.
        engine::SqlitePreferences saved(file.string());
        ASSERT_TRUE(saved.IsPersistent());
        // The default of -1 keeps a missing key from passing as a balance.
        EXPECT_EQ(saved.GetInt(Managers::CoinManager::PLAYER_COINS_COUNT, -1), static_cast<int>(coinsAfterFirst));
    }
    Run(120, [&] {
        auto model = ServiceLocator::Instance()->Get<Profile::IUserProfileModel>();
        EXPECT_FLOAT_EQ(model->GetWallet<Shop::Impl::CoinCurrency>()->Amount(), coinsAfterFirst);
    });
}

}  // namespace
