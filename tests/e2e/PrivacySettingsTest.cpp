// Consent in the whole game, headless, as zesto-run starts it. The shipped game names no
// consent-region service, so a player who has not accepted is asked at the start, and the loading
// waits for the answer; accepting releases the ad SDK and the analytics hub and lets the game
// scene come up. A player who accepted in an earlier run is not asked again, finds the privacy
// button in the menu's settings fan-out, and switching both choices off there withdraws consent.
#include "app/AppOptions.h"
#include "app/GameStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/ui/Button.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/ads/AbstractAdManager.h"
#include "framework/startup/CoreLoader.h"
#include "framework/ads/IAds.h"
#include "sdk/mediation/MediationSdk.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GDPRSettingsButton.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/PrivacySettingsWindowView.h"
#include "support/TempFolder.h"
#include "ui/core/TouchManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/menu/SettingButton.h"
#include "ui/screens/UiManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using Orvik::Core::Platform::Analytics::AnalyticsStatus;

class PrivacySettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Shutdown();
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Application::Reset();
        engine::Platform::Reset();
    }

    // Writes the choices a player made in an earlier run into the data folder's store.
    void Decided(bool accepted) {
        engine::SqlitePreferences saved((folder.Path() / "prefs.db").string());
        saved.SetInt("DialogShown", 1);
        saved.SetInt("AcceptPrivacyPolicy", accepted ? 1 : 0);
        saved.SetInt("ShareAdvertisementData", 1);
        saved.SetInt("ShareAnalyticsAndSupportData", 1);
        saved.Save();
    }
    // Starts the game as a phone build (so the ad SDK's adapter is the ad service) and lets it
    // come up to the menu.
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(Start());
        Frames(240);
        ASSERT_NE(UiManager::Instance(), nullptr);
    }
    // Starts the game as a phone build, loading the start scene only.
    void Start() {
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        app::AppOptions options;
        options.dataDir = folder.Path().string();
        options.logLevel = "warning";
        ASSERT_TRUE(app::PrepareGame(options));
        game = std::make_unique<engine::Engine>(clock, app::EngineOptions());
        ASSERT_TRUE(app::LoadStartScene());
    }
    void Shutdown() {
        if (!game) return;
        game->Quit();
        game.reset();
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Application::Reset();
        engine::Platform::Reset();
    }
    // Frames until the consent dialog is up, at most `limit`; the dialog then.
    GDPR::GdprInterfaceView* FramesUntilAsked(int limit) {
        for (int i = 0; i < limit && !Dialog(); ++i) Frames(1);
        return Dialog();
    }
    static GDPR::GdprInterfaceView* Dialog() {
        GDPR::GdprRoot* root = GDPR::GdprRoot::Instance();
        return root ? root->DialogView() : nullptr;
    }
    static bool GameSceneUp() { return engine::SceneManager::GetSceneByBuildIndex(1) != nullptr; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Step(1.f / 60.f);
    }
    bool Click(engine::GameObject* object) {
        auto* events = engine::ui::EventSystem::Current();
        const bool reached = object && events && events->Click(*object);
        Frames(30);
        return reached;
    }
    MenuScreen* Menu() {
        return UiManager::Instance() ? dynamic_cast<MenuScreen*>(UiManager::Instance()->CurrentScreen()) : nullptr;
    }
    // The menu's privacy button, found by its component.
    engine::GameObject* PrivacyButton(MenuScreen& menu) {
        for (const auto& button : menu.settingButtons)
            if (button && button->GetGameObject().GetComponent<GDPRSettingsButton>()) return &button->GetGameObject();
        return nullptr;
    }
    Orvik::Core::Ads::AbstractAdManager* Ads() {
        auto ads = engine::ProjectContext::Instance().GetContainer().TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
        return dynamic_cast<Orvik::Core::Ads::AbstractAdManager*>(ads.get());
    }

    testsupport::TempFolder folder{"zesto-privacy"};
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(PrivacySettingsTest, AcceptedPlayerWithdrawsBothChoicesFromTheMenusPrivacyButton) {
    Decided(true);
    ASSERT_NO_FATAL_FAILURE(Boot());
    MenuScreen* menu = Menu();
    ASSERT_NE(menu, nullptr);
    engine::GameObject* privacy = PrivacyButton(*menu);
    ASSERT_NE(privacy, nullptr) << "the shipped menu holds the privacy button";
    auto* ads = Ads();
    ASSERT_NE(ads, nullptr) << "a phone build's ad service is the SDK adapter";
    EXPECT_EQ(ads->SendStatus, AnalyticsStatus::Enabled);
    EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Enabled);

    ASSERT_TRUE(Click(&menu->settingsButton->GetGameObject()));
    ASSERT_TRUE(Click(privacy)) << "the fanned-out privacy button takes the click";
    GDPR::PrivacySettingsWindowView* window = GDPR::GdprRoot::Instance()->SettingsView();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(window->shareAdvertisementDataToggle->IsOn());
    EXPECT_TRUE(window->shareAnalyticsAndSupportDataToggle->IsOn());

    EXPECT_TRUE(Click(&window->shareAdvertisementDataToggle->GetGameObject()));
    EXPECT_TRUE(Click(&window->shareAnalyticsAndSupportDataToggle->GetGameObject()));
    EXPECT_FALSE(window->shareAdvertisementDataToggle->IsOn());
    EXPECT_FALSE(window->shareAnalyticsAndSupportDataToggle->IsOn());
    ASSERT_TRUE(Click(&window->saveMyChoicesButton->GetGameObject()));
    ASSERT_TRUE(window->confirmationScreen->ActiveSelf()) << "switching a choice off asks once more";
    ASSERT_TRUE(Click(&window->confirmChangesButton->GetGameObject()));
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());

    EXPECT_EQ(ads->SendStatus, AnalyticsStatus::Disabled);
    EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Disabled);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShareAdvertisementData", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShareAnalyticsAndSupportData", 1), 0);
}

// The first start, the confirmation and the next start on the same data folder; and a player
// who left the dialog unanswered in an earlier run (the decision stored, no acceptance), who is
// asked again.
TEST_F(PrivacySettingsTest, AnUndecidedPlayerIsAskedAndTheLoadingWaitsUntilTheyAcceptThenNeverAgain) {
    for (const bool leftUnanswered : {false, true}) {
        SCOPED_TRACE(leftUnanswered ? "dialog left unanswered in an earlier run" : "first start");
        engine::PlayerPrefs::SetBackend(nullptr);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        if (leftUnanswered) Decided(false);
        engine::ScopedLogCapture log;
        ASSERT_NO_FATAL_FAILURE(Start());

        // No region is asked for, so nothing waits for a time-out: the dialog is up at once.
        const auto started = std::chrono::steady_clock::now();
        GDPR::GdprInterfaceView* dialog = FramesUntilAsked(30);
        ASSERT_NE(dialog, nullptr) << "the consent dialog shows at the start";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_EQ(log->Count(engine::LogLevel::Warning, "no consent-region service is configured; the consent dialog is shown"), 1u);
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("DialogShown"));

        // The loading waits for the player.
        Frames(600);
        ASSERT_EQ(Dialog(), dialog);
        auto* loader = Orvik::Core::Loading::CoreLoader::Instance();
        ASSERT_NE(loader, nullptr);
        EXPECT_FALSE(loader->IsLoadingComplete());
        EXPECT_FALSE(GameSceneUp());
        auto* ads = Ads();
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(ads->SendStatus, AnalyticsStatus::Awaiting);
        EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Awaiting);
        EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "[event_amplitude] gdpr_popup_show"))
            << "the show event waits for consent";

        // Confirm is offered once the accept switch is on.
        EXPECT_FALSE(dialog->confirmButton->Interactable());
        ASSERT_TRUE(Click(&dialog->acceptPrivacyPolicy->GetGameObject()));
        EXPECT_TRUE(dialog->acceptPrivacyPolicy->IsOn());
        EXPECT_TRUE(dialog->confirmButton->Interactable());
        ASSERT_TRUE(Click(&dialog->confirmButton->GetGameObject()));
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(ads->SendStatus, AnalyticsStatus::Enabled);
        EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Enabled);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[event_amplitude] gdpr_popup_show"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[event_amplitude] gdpr_popup_accept"));
        for (const char* key : {"AcceptPrivacyPolicy", "ShareAdvertisementData", "ShareAnalyticsAndSupportData"})
            EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 1) << key;

        Frames(240);
        EXPECT_TRUE(loader->IsLoadingComplete());
        EXPECT_TRUE(GameSceneUp());
        MenuScreen* menu = Menu();
        ASSERT_NE(menu, nullptr) << "the game scene comes up to the menu";
        // The event system made for the dialog left with it: an input lock leaves nothing to tap.
        TouchManager::DisableInput(this);
        EXPECT_EQ(engine::ui::EventSystem::Current(), nullptr) << "a second event system takes input past the lock";
        TouchManager::EnableInput(this);
        engine::GameObject* privacy = PrivacyButton(*menu);
        ASSERT_NE(privacy, nullptr);
        ASSERT_TRUE(Click(&menu->settingsButton->GetGameObject()));
        EXPECT_TRUE(privacy->ActiveSelf()) << "the fan-out holds the privacy button once the policy is accepted";
        for (auto& r : log->Records()) EXPECT_LT(static_cast<int>(r.level), static_cast<int>(engine::LogLevel::Error)) << r.message;
        Shutdown();

        // The next start asks nothing and comes up with both choices in force.
        engine::ScopedLogCapture next;
        ASSERT_NO_FATAL_FAILURE(Start());
        for (int i = 0; i < 240 && !Menu(); ++i) {
            Frames(1);
            ASSERT_EQ(Dialog(), nullptr) << "a player who accepted is not asked again";
        }
        ASSERT_NE(Menu(), nullptr);
        EXPECT_FALSE(next->Contains(engine::LogLevel::Warning, "consent dialog is shown"));
        EXPECT_EQ(Ads()->SendStatus, AnalyticsStatus::Enabled);
        EXPECT_EQ(OrvikAdsAnalytics::Instance()->SendStatus, AnalyticsStatus::Enabled);
        Shutdown();
    }
}

}  // namespace
