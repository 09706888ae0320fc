#pragma once

// The whole game, headless, as zesto-run starts it, with a player's save written before the
// start, a manual frame clock and a manual wall clock; the player taps through the event system.
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/ads/OrvikAdsSimulationConfig.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UiManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace e2etest {

class ShippedGameFixture : public ::testing::Test {
protected:
    ShippedGameFixture() {
        using namespace std::chrono;
        // 14 March 2024, 16:00 local time.
        wallClock = std::make_shared<engine::ManualWallClock>(sys_days(year(2024) / 3 / 14) + hours(15), minutes(60));
    }
    ~ShippedGameFixture() override {
        Shutdown();
        engine::Platform::Reset();
    }

    // Starts the game on the data folder `data` (under the test's folder); `save` writes the
    // player's save before the first scene loads, over the consent the player accepted in an
    // earlier run. Comes up to the menu.
    void Boot(const std::function<void()>& save = {}, const std::string& data = "data") {
        app::AppOptions options;
        options.dataDir = (folder.Path() / data).string();
        options.logLevel = "warning";
        options.seed = 7;
        ASSERT_TRUE(app::PrepareGame(options));
        engine::Platform::SetWallClock(wallClock);
        testsupport::SaveAcceptedConsent();
        if (save) save();
        game = std::make_unique<engine::Engine>(clock, app::EngineOptions());
        ASSERT_TRUE(app::LoadStartScene());
        Frames(240);
        ASSERT_NE(Ui(), nullptr);
    }
    void Shutdown() {
        if (!game) return;
        game->Quit();
        game.reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Step(1.f / 60.f);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // A save of a player past the first levels: `level` levels done, today's daily reward and
    // the rate-us prompt behind them, an empty wallet.
    static void PlayedSave(int level) {
        engine::PlayerPrefs::SetInt("First_Game_Start", 1);
        engine::PlayerPrefs::SetInt("IsRateUsUpdatedUser", 1);
        engine::PlayerPrefs::SetInt("LastCompletedLevel", level);
        engine::PlayerPrefs::SetInt("Show_RateUs", 1);
        ClaimDailyToday();
    }
    static void ClaimDailyToday() {
        engine::PlayerPrefs::SetString("LastDailyTime",
                                       std::to_string(StatisticsManager::ToBinary(engine::Platform::WallClock().LocalNow())));
    }

    static UiManager* Ui() { return UiManager::Instance(); }
    static PopupManager* Popups() { return PopupManager::Instance(); }
    static LevelManager* Levels() { return LevelManager::Instance(); }
    static ScreenType Current() {
        const BaseScreen* screen = Ui() ? Ui()->CurrentScreen() : nullptr;
        return screen ? screen->GetScreenType() : ScreenType::None;
    }
    template <typename T>
    static T* Screen() {
        return Ui() ? dynamic_cast<T*>(Ui()->CurrentScreen()) : nullptr;
    }
    template <typename T>
    static T* OpenPopup() {
        if (!Popups()) return nullptr;
        for (BasePopup* popup : Popups()->ActivePopups()) {
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        }
        return nullptr;
    }
    // A player's tap on the button, through the event system; false when it does not reach it.
    static bool Tap(const engine::Ref<engine::ui::Button>& button) {
        auto* events = engine::ui::EventSystem::Current();
        return button && events && events->Click(button->GetGameObject());
    }
    static Profile::IUserProfileModel& Model() { return *ServiceLocator::Instance()->Get<Profile::IUserProfileModel>(); }
    static void SetWallet(float coins, float keys) {
        auto& model = Model();
        model.UpdateWallet<Shop::Impl::CoinCurrency>(coins - model.GetWallet<Shop::Impl::CoinCurrency>()->Amount());
        model.UpdateWallet<Shop::Impl::KeyCurrency>(keys - model.GetWallet<Shop::Impl::KeyCurrency>()->Amount());
    }
    // How the simulated rewarded videos end.
    static void SetVideos(Modules::Core::Scripts::OrvikAdsSimulationConfig::AdsRewardCase outcome) {
        auto config = engine::ProjectContext::Instance().GetContainer().TryResolve<Modules::Core::Scripts::OrvikAdsSimulationConfig>();
        ASSERT_NE(config, nullptr);
        config->SetRewardCase(outcome);
    }

    testsupport::TempFolder folder{"zesto-shipped"};
    engine::ManualClock clock;
    std::shared_ptr<engine::ManualWallClock> wallClock;
    std::unique_ptr<engine::Engine> game;
};

}  // namespace e2etest
