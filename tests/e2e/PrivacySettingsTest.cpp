// The privacy settings in the whole game, headless, as zesto-run starts it: a player who accepted
// the policy in an earlier run finds the privacy button in the menu's settings fan-out, and
// switching both choices off there withdraws consent from the ad SDK and the analytics hub.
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
#include "engine/ui/EventSystem.h"
#include "framework/ads/AbstractAdManager.h"
#include "framework/ads/IAds.h"
#include "sdk/mediation/MediationSdk.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GDPRSettingsButton.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/PrivacySettingsWindowView.h"
#include "support/TempFolder.h"
#include "ui/menu/MenuScreen.h"
#include "ui/menu/SettingButton.h"
#include "ui/screens/UiManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Orvik::Core::Platform::Analytics::AnalyticsStatus;

class PrivacySettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (game) {
            game->Quit();
            game.reset();
        }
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
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        app::AppOptions options;
        options.dataDir = folder.Path().string();
        options.logLevel = "warning";
        ASSERT_TRUE(app::PrepareGame(options));
        game = std::make_unique<engine::Engine>(clock, app::EngineOptions());
        ASSERT_TRUE(app::LoadStartScene());
        Frames(240);
        ASSERT_NE(UiManager::Instance(), nullptr);
    }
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

TEST_F(PrivacySettingsTest, TheFanOutLeavesThePrivacyButtonOutUntilThePolicyIsAccepted) {
    Decided(false);
    ASSERT_NO_FATAL_FAILURE(Boot());
    MenuScreen* menu = Menu();
    ASSERT_NE(menu, nullptr);
    engine::GameObject* privacy = PrivacyButton(*menu);
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(Click(&menu->settingsButton->GetGameObject()));
    EXPECT_FALSE(privacy->ActiveSelf());
    EXPECT_EQ(GDPR::GdprRoot::Instance()->SettingsView(), nullptr);
}

}  // namespace
