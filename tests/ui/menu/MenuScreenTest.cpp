/*
 * Runs the main menu prefab with real preferences, sound and haptics objects. MakeMenu
 * instantiates the menu, injects the haptics before it is shown, and runs a frame. The tests then
 * click its handlers and compare sprites, saved values, analytics counts and opened addresses.
 * Several tests make a second menu, because saved switches and the once-a-day reward offer must
 * outlast a single menu object.
 */
#include "ui/popups/PopupsScene.h"

#include "engine/ui/Image.h"
#include "gameplay/SoundManger.h"
#include "sdk/haptics/Haptics.h"
#include "ui/menu/MenuScreen.h"
#include "ui/menu/SettingButton.h"
#include "ui/menu/SupportSettings.h"
#include "ui/popups/DailyPopup.h"

namespace popupstest {
namespace {

// Adds a haptics object and the sound manager to the popup scene. The sound prefab is made in
// SetUp, ahead of any menu, because the tests read the sound state through
// SoundManger::Instance().
class MenuScene : public PopupsScene {
protected:
    void SetUp() override {
        Frame();
        haptics = std::make_shared<sdk::Haptics>();
        sound = engine::Instantiate("Sounds/SoundManger");
        ASSERT_NE(sound, nullptr);
    }
    MenuScreen* MakeMenu(const std::function<void(MenuScreen&)>& before = {}) {
        // The callback receives the new object inside Instantiate, so the haptics and the test's
        // own changes are in place before Show. The test with the missing button relies on this to
        // edit the list in time.
        engine::GameObject* object = engine::Instantiate("UI/Screens/Menu", &popupParent->GetTransform(),
                                                         [&](engine::GameObject& made) {
                                                             if (auto* menu = made.GetComponent<MenuScreen>()) {
                                                                 menu->SetHaptics(haptics);
                                                                 if (before) before(*menu);
                                                             }
                                                         });
        MenuScreen* menu = object ? object->GetComponent<MenuScreen>() : nullptr;
        if (menu) menu->Show({});
        // One frame after Show lets work that the menu puts off to its first frame finish before a
        // test looks at it.
        Frame();
        return menu;
    }
    std::shared_ptr<sdk::Haptics> haptics;
    engine::GameObject* sound = nullptr;
};

TEST_F(MenuScene, TheSwitchesStartOnAndEachToggleIsSavedAndSent) {
    MenuScreen* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->soundImage->Sprite(), menu->soundOnSprite);
    EXPECT_EQ(menu->vibroImage->Sprite(), menu->vibroOnSprite);
    EXPECT_TRUE(haptics->IsVibrationOn());
    ASSERT_NE(SoundManger::Instance(), nullptr);
    EXPECT_TRUE(SoundManger::Instance()->IsSoundOn());

    menu->OnSoundClicked();
    // The default passed to GetInt is the opposite of the expected value, here and below. A switch
    // that was never saved would return the default and fail the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundOn", 1), 0);
    EXPECT_FALSE(SoundManger::Instance()->IsSoundOn());
    EXPECT_EQ(menu->soundImage->Sprite(), menu->soundOffSprite);
    menu->OnSoundClicked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundOn", 0), 1);
    EXPECT_TRUE(SoundManger::Instance()->IsSoundOn());
    EXPECT_EQ(Count("SOUND_BUTTON"), 2u);

    menu->OnVibroClicked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibroOn", 1), 0);
    EXPECT_FALSE(haptics->IsVibrationOn());
    Run(0.5f);
    menu->OnVibroClicked();
    EXPECT_TRUE(haptics->IsVibrationOn());
    ASSERT_FALSE(haptics->PlayedPatterns().empty());
    // Switching vibration back on plays a Selection pattern, so the player feels that it works.
    EXPECT_EQ(haptics->PlayedPatterns().back().pattern, sdk::HapticPattern::Selection);
    EXPECT_EQ(Count("vibro_button"), 2u);

    // A menu made later applies the saved switches.
    engine::PlayerPrefs::SetInt("soundOn", 0);
    engine::PlayerPrefs::SetInt("vibroOn", 0);
    // The old menu goes at once, so the sprites and switches checked next come from the new menu
    // reading the saved zeros.
    engine::Lifecycle::DestroyImmediate(menu->GetGameObject());
    menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(SoundManger::Instance()->IsSoundOn());
    EXPECT_FALSE(haptics->IsVibrationOn());
    EXPECT_EQ(menu->soundImage->Sprite(), menu->soundOffSprite);
}

TEST_F(MenuScene, TheFanOutWorksWithAMissingButtonAndLogsItOnce) {
    MenuScreen* menu = MakeMenu([](MenuScreen& m) {
        m.settingButtons.erase(m.settingButtons.begin());  // no vibration button
    });
    ASSERT_NE(menu, nullptr);
    menu->OnSettingsButtonClick();
    EXPECT_TRUE(menu->InSettings());
    menu->OnSettingsButtonClick();
    menu->OnSettingsButtonClick();
    // The three clicks open, close and open the settings, so the missing button is met several
    // times but logged once. The odd number of clicks is also why the menu ends in its settings.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "no setting button"), 1u);
    Run(1.f);
    EXPECT_TRUE(menu->InSettings());
}

TEST_F(MenuScene, TheSupportMailGoesToTheConfiguredAddressWithItsTextEscaped) {
    // A static call, so no menu has to exist for the mail to be sent.
    MenuScreen::SendDeleteDataEmail();
    ASSERT_EQ(urls->Urls().size(), 1u);
    const std::string& url = urls->Urls()[0];
    const auto* settings = SupportSettings::LoadDefault();
    ASSERT_NE(settings, nullptr);
    // The body starts with three line breaks, each escaped as %0A, followed by the device line.
    // The address comes from the settings asset, so changing it there does not break the test.
    EXPECT_TRUE(url.starts_with("mailto:" + settings->supportEmail + "?subject=Zesto%20Run%21&body=%0A%0A%0ADevice%3A%20")) << url;
    EXPECT_NE(url.find("%0ARegion%3A%20DE%0A"), std::string::npos) << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_EQ(url.find('\n'), std::string::npos);
}

TEST_F(MenuScene, TheShopBadgeShowsAnAffordableNewCoinSkin) {
    MenuScreen* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->NewAvailableForPurchase->ActiveSelf());
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(100000.f);
    // The test asks for the refresh itself and does not depend on the wallet change to trigger it.
    menu->UpdateAvailableItemsHighlight();
    EXPECT_TRUE(menu->NewAvailableForPurchase->ActiveSelf());
}


// The menu offers a due daily reward on the first menu of each day: not again when it comes
// back that day, but again after midnight in the same run. A menu shown while nothing is due
// does not use up the day's offer.
TEST_F(MenuScene, ADueDailyRewardIsOfferedOnTheFirstMenuOfEachDay) {
    auto menuAgain = [&](engine::Ref<MenuScreen>& menu) {
        // Destroy takes effect later, so a frame runs before the next menu is made and two menus
        // never overlap.
        if (menu) engine::Lifecycle::Destroy(menu->GetGameObject());
        Frame();
        menu = MakeMenu();
        ASSERT_TRUE(menu);
    };
    auto leaveDaily = [&] {
        ASSERT_NE(Open<DailyPopup>(), nullptr);
        // Hidden without a claim, so the reward stays due. A later menu that shows no popup must
        // then be holding back because of the day's offer, not because the reward was taken.
        Open<DailyPopup>()->Hide();
        Run(2.f);
        ASSERT_EQ(Open<DailyPopup>(), nullptr);
    };
    engine::Ref<MenuScreen> menu;
    menuAgain(menu);
    EXPECT_EQ(Open<DailyPopup>(), nullptr) << "nothing due before the first level";

    // Completed levels make the reward due. The first menu was shown before that and must not have
    // used up today's offer.
    statistics->SetLastCompletedLevel(10);
    ASSERT_TRUE(popups->IsDailyPopupAvailable());
    menuAgain(menu);
    EXPECT_NE(Open<DailyPopup>(), nullptr) << "the first menu on which the reward is due offers it";
    leaveDaily();
    menuAgain(menu);
    ASSERT_TRUE(popups->IsDailyPopupAvailable()) << "still unclaimed";
    EXPECT_EQ(Open<DailyPopup>(), nullptr) << "a menu shown again that day does not cover the next screen with it";

    wallClock->Advance(std::chrono::hours(10));  // 16:00 to 02:00 the next day, local time
    menuAgain(menu);
    EXPECT_NE(Open<DailyPopup>(), nullptr) << "the run goes on past midnight: the next day's first menu offers it";
    leaveDaily();
    menuAgain(menu);
    EXPECT_EQ(Open<DailyPopup>(), nullptr);
}

}  // namespace
}  // namespace popupstest
