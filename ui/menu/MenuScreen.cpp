/*
 * Runs the menu screen. Start wires the buttons and decides which of them are visible; Show takes
 * the shop from the service locator and opens it, and Hide or OnDestroy closes it again. The
 * vibration and sound switches live in PlayerPrefs, and each click carries the new value on to the
 * haptics or the sound manager and to the icon. Both badges are refreshed on Show and again
 * whenever the shop reports a show-room update. Subscriptions are held as members, so dropping
 * them detaches the handlers.
 */
#include "ui/menu/MenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/shop/AvailableItemsHighlightManager.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopCategory.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/SoundManger.h"
#include "sdk/haptics/Haptics.h"
#include "ui/core/TouchManager.h"
#include "ui/menu/EmailManager.h"
#include "ui/menu/SettingButton.h"
#include "ui/menu/SupportSettings.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UiManager.h"

void MenuScreen::Fields(engine::FieldVisitor& v) {
    BaseScreenFields(v);
    v.Field("shopButton", shopButton);
    v.Field("missionsButton", missionsButton);
    v.Field("challengeButton", challengeButton);
    v.Field("settingsButton", settingsButton);
    v.Field("vibroButton", vibroButton);
    v.Field("soundButton", soundButton);
    v.Field("messageButton", messageButton);
    v.Field("settingsImage", settingsImage);
    v.Field("settingsInSprite", settingsInSprite);
    v.Field("settingsOutSprite", settingsOutSprite);
    v.Field("vibroImage", vibroImage);
    v.Field("vibroOnSprite", vibroOnSprite);
    v.Field("vibroOffSprite", vibroOffSprite);
    v.Field("soundImage", soundImage);
    v.Field("soundOnSprite", soundOnSprite);
    v.Field("soundOffSprite", soundOffSprite);
    v.Field("NewAvailableForPurchase", NewAvailableForPurchase);
    v.Field("alertForMissionObject", alertForMissionObject);
    v.Field("challengeNotificationImage", challengeNotificationImage);
    v.Field("challengeReward", challengeReward);
    v.Field("minLevelsForStartChallenges", minLevelsForStartChallenges);
    v.Field("settingButtons", settingButtons);
    v.Field("offset2", offset2);
    v.Field("animtime", animtime);
}

void MenuScreen::Inject(engine::Container& container) {
    // Haptics set earlier are kept. If the container has none either, Haptics() falls back to the
    // default instance on first use.
    if (!haptics_) haptics_ = container.TryResolve<sdk::Haptics>();
}

sdk::Haptics& MenuScreen::Haptics() {
    if (!haptics_) haptics_ = sdk::Haptics::DefaultInstance();
    return *haptics_;
}

void MenuScreen::SetSprite(engine::ui::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

void MenuScreen::Start() {
    // TakeMenuDailyOffer is asked last, so it is not called at all while the daily popup is
    // unavailable or already open.
    auto* popups = PopupManager::Instance();
    // A calendar already open (the after-level chain's) is the day's offer.
    if (popups && popups->IsDailyPopupAvailable() && !popups->IsOpen(PopupType::Daily) && popups->TakeMenuDailyOffer())
        popups->ShowDailyPopup({});
    auto* missions = MissionManager::Instance();
    // Without a mission manager the button is hidden, not left dead.
    if (auto* button = missionsButton.Get()) button->GetGameObject().SetActive(missions && missions->IsMissionsAvailable());

    if (auto* button = settingsButton.Get()) {
        // Kept as the point the fan-out starts from; OnSettingsButtonClick reads its position at
        // each opening.
        rectTransform = button->GetGameObject().GetComponent<engine::ui::RectTransform>();
        buttons_.push_back(button->OnClick.Subscribe([this] { OnSettingsButtonClick(); }));
    }
    if (auto* button = missionsButton.Get())
        buttons_.push_back(button->OnClick.Subscribe([this] {
            if (auto* p = PopupManager::Instance()) p->ShowMissions();
            UpdateMissionsAlert();
        }));
    if (auto* button = messageButton.Get()) buttons_.push_back(button->OnClick.Subscribe([] { SendDeleteDataEmail(); }));

    const LevelManager* levels = LevelManager::Instance();
    const int doneChallenges = levels ? levels->LastCompletedChallenge() : 0;
    // An unset field falls back to the default table; with no table at all there are zero rows,
    // which hides the challenge button below.
    const ChallengeReward* table = challengeReward.Empty() ? ChallengeReward::LoadDefault() : challengeReward.Get();
    const int rows = table ? static_cast<int>(table->challengeRewardInfos.size()) : 0;
    const int lastCompletedLevel = engine::PlayerPrefs::GetInt("LastCompletedLevel", 0);
    // Hidden once every row is done, or too early in the game. With minLevelsForStartChallenges at
    // 3, a last completed level of 1 hides the button (1 < 2) and 2 shows it.
    const bool challengeHidden = doneChallenges >= rows || lastCompletedLevel < minLevelsForStartChallenges - 1;
    if (auto* button = challengeButton.Get()) {
        button->GetGameObject().SetActive(!challengeHidden);
        // This is decided once, in Start: a button hidden here gets no click handler, so
        // activating it later would not make it work.
        if (!challengeHidden) {
            const auto* statistics = StatisticsManager::Instance();
            if (auto* badge = challengeNotificationImage.Get()) badge->SetActive(statistics && statistics->IsFirstChallenge());
            buttons_.push_back(button->OnClick.Subscribe([] {
                if (auto* p = PopupManager::Instance()) p->ShowChallengeWelcomePopup();
            }));
        }
    }
    // Brings the saved switches to the haptics, the sound manager and both icons before a click
    // can change them.
    ApplySwitches();
    if (auto* button = vibroButton.Get()) buttons_.push_back(button->OnClick.Subscribe([this] { OnVibroClicked(); }));
    if (auto* button = shopButton.Get()) buttons_.push_back(button->OnClick.Subscribe([] { OnOpenShop.Raise(); }));
    if (auto* button = soundButton.Get()) buttons_.push_back(button->OnClick.Subscribe([this] { OnSoundClicked(); }));
}

void MenuScreen::ApplySwitches() {
    // A missing key reads as 1, so vibration and sound are on until the player turns them off. The
    // click handlers use the same default and must keep doing so, or the first click would not
    // match the icon.
    const bool vibro = engine::PlayerPrefs::GetInt(kVibroOnKey, 1) != 0;
    Haptics().SetVibrationOn(vibro);
    SetSprite(vibroImage.Get(), vibro ? vibroOnSprite : vibroOffSprite);
    const bool sound = engine::PlayerPrefs::GetInt(kSoundOnKey, 1) != 0;
    SetSprite(soundImage.Get(), sound ? soundOnSprite : soundOffSprite);
    if (auto* sounds = SoundManger::Instance()) sounds->SetIsSoundOn(sound);
}

void MenuScreen::OnVibroClicked() {
    AnalyticsManager::LogEvent("vibro_button");
    if (engine::PlayerPrefs::GetInt(kVibroOnKey, 1) != 0) {
        engine::PlayerPrefs::SetInt(kVibroOnKey, 0);
        Haptics().SetVibrationOn(false);
        SetSprite(vibroImage.Get(), vibroOffSprite);
    } else {
        engine::PlayerPrefs::SetInt(kVibroOnKey, 1);
        Haptics().SetVibrationOn(true);
        SetSprite(vibroImage.Get(), vibroOnSprite);
        // Must come after vibration is switched on; it lets the player feel the new setting, and
        // the other branch plays nothing.
        Haptics().Play(sdk::HapticPattern::Selection);
    }
}

void MenuScreen::OnSoundClicked() {
    AnalyticsManager::LogEvent("SOUND_BUTTON");
    // Read once before the write, because the pref, the icon and the sound manager below all need
    // the old state.
    const bool wasOn = engine::PlayerPrefs::GetInt(kSoundOnKey, 1) != 0;
    engine::PlayerPrefs::SetInt(kSoundOnKey, wasOn ? 0 : 1);
    SetSprite(soundImage.Get(), wasOn ? soundOffSprite : soundOnSprite);
    if (auto* sounds = SoundManger::Instance()) sounds->SetIsSoundOn(!wasOn);
}

// Toggles the fan. Opening gathers the buttons into settingButtonsTemp and closing walks that same
// list, so exactly the buttons that were fanned out are hidden, even if the privacy button has
// been switched on or off in between.
void MenuScreen::OnSettingsButtonClick() {
    if (inSettings) {
        SetSprite(settingsImage.Get(), settingsOutSprite);
        inSettings = false;
        for (size_t i = 0; i < settingButtonsTemp.size(); ++i) {
            // Closing runs in reverse: with three buttons and animtime 0.1 the last one starts to
            // fade at once, the middle one after 0.1 s and the first after 0.2 s.
            SettingButton* button = settingButtonsTemp[settingButtonsTemp.size() - 1 - i].Get();
            if (button) button->Hide(animtime * static_cast<float>(i));
        }
        return;
    }
    settingButtonsTemp.clear();
    // This list sets the order on screen, whatever order settingButtons has. If two buttons share
    // a type, the first one is taken.
    for (SettingsButtonType type : {SettingsButtonType::Vibro, SettingsButtonType::Sound, SettingsButtonType::Message}) {
        SettingButton* found = nullptr;
        for (const auto& button : settingButtons)
            if (button && button->settingsButtonType == type) {
                found = button.Get();
                break;
            }
        if (found) {
            settingButtonsTemp.emplace_back(found);
        } else if (!missingButtonLogged_) {
            // A menu without one of the three fans out the others.
            missingButtonLogged_ = true;
            // Logged once per screen, not at each opening. The enum value indexes the name table,
            // so Message, which is 4, needs the blank entry at 3 in front of it.
            engine::Log::Error("MenuScreen: no setting button of type {}", kSettingsButtonTypeNames[static_cast<size_t>(type)]);
        }
    }
    // The privacy-settings button fans out last, and only while it shows (after the policy was accepted).
    for (const auto& button : settingButtons)
        if (button && button->settingsButtonType == SettingsButtonType::GDPR) {
            // An inactive privacy button is left out altogether, so it takes neither a slot nor a
            // delay.
            if (button->GetGameObject().ActiveSelf()) settingButtonsTemp.emplace_back(button.Get());
            break;
        }
    SetSprite(settingsImage.Get(), settingsInSprite);
    inSettings = true;
    // The list index gives both the delay and the slot, so a missing type leaves no gap. With the
    // default settings the third button (i = 2) waits 0.2 s and ends 450 units below the anchor.
    const glm::vec2 anchor = rectTransform ? rectTransform->AnchoredPosition() : glm::vec2(0.f);
    for (size_t i = 0; i < settingButtonsTemp.size(); ++i)
        if (auto* button = settingButtonsTemp[i].Get()) button->Show(animtime * static_cast<float>(i), anchor, offset2, static_cast<int>(i));
}

void MenuScreen::Show(std::any screenInfo) {
    BaseScreen::Show(std::move(screenInfo));
    // Has is asked before Get, and _shop stays null when no shop is registered. The menu still
    // shows then, with the purchase badge off.
    _shop = ServiceLocator::Instance() && ServiceLocator::Instance()->Has<Shop::IShop>() ? ServiceLocator::Instance()->Get<Shop::IShop>()
                                                                                          : nullptr;
    if (_shop) {
        _shop->Open();
        // Subscribed only after Open, so the badges are also refreshed directly below and do not
        // depend on an event raised while the shop opens.
        showRoom_ = _shop->OnShowRoomUpdated().Subscribe([this] {
            UpdateAvailableItemsHighlight();
            UpdateMissionsAlert();
        });
    }
    UpdateAvailableItemsHighlight();
    UpdateMissionsAlert();
    if (auto* director = UiManager::Instance()) director->ShowMainScreenCrossPromo();
}

void MenuScreen::Hide(std::function<void()> onComplete) {
    // Dropped before Close, so an update the shop raises while closing does not reach this screen.
    showRoom_ = {};
    if (_shop) _shop->Close();
    // Null marks the shop as closed: OnDestroy after Hide, or a second Hide, does not close it
    // again.
    _shop = nullptr;
    BaseScreen::Hide(std::move(onComplete));
    // A lock left by a show cut short goes at once as well.
    TouchManager::EnableInput(static_cast<const BaseScreen*>(this));
    if (auto* director = UiManager::Instance()) director->HideMainScreenCrossPromo();
}

// Repeats the shop teardown of Hide for a screen destroyed while still shown. The button handlers
// go only here, since Start makes them once and they must survive a hide and a new show.
void MenuScreen::OnDestroy() {
    buttons_.clear();
    showRoom_ = {};
    if (_shop) _shop->Close();
    _shop = nullptr;
    BaseScreen::OnDestroy();
}

void MenuScreen::UpdateAvailableItemsHighlight() {
    // Stays false without a shop, locator or highlight manager, so the badge is switched off
    // instead of keeping its last state.
    bool available = false;
    auto* locator = ServiceLocator::Instance();
    if (_shop && locator && locator->Has<Managers::AvailableItemsHighlightManager>())
        available = locator->Get<Managers::AvailableItemsHighlightManager>()->HasAvailableItems(
            _shop->GetCategoryGoods(static_cast<int>(Shop::ZestoShop::ZestoShopCategory::BuyWithCoins)));
    if (auto* badge = NewAvailableForPurchase.Get()) badge->SetActive(available);
}

void MenuScreen::UpdateMissionsAlert() {
    const auto* missions = MissionManager::Instance();
    if (auto* badge = alertForMissionObject.Get()) badge->SetActive(missions && missions->IsAlertForMissionCompletedAvailable());
}

std::string MenuScreen::SupportEmailBody() {
    const auto* analytics = AnalyticsManager::Instance();
    // Calls the given getter, or yields an empty text without an analytics manager; the labels
    // then stand in the mail with nothing after them.
    auto value = [analytics](const std::string& (AnalyticsManager::*get)() const) {
        return analytics ? (analytics->*get)() : std::string();
    };
    // The blank lines at the start leave space above the details for the player's own message.
    // These are raw newlines here; EmailManager::Escape turns each into "%0A".
    return "\n\n\nDevice: " + value(&AnalyticsManager::DeviceModel) + "\nAndroid version: " + value(&AnalyticsManager::OperatingSystem) +
           "\nApp version: " + value(&AnalyticsManager::AppVersion) + "\nRegion: " + value(&AnalyticsManager::CountryCode) +
           "\nAdvertising ID: " + value(&AnalyticsManager::AdvertisingId) + "\n";
}

void MenuScreen::SendDeleteDataEmail() {
    const SupportSettings* settings = SupportSettings::LoadDefault();
    // With no settings asset the address is empty, and SendEmail then logs an error and opens
    // nothing.
    EmailManager::SendEmail(settings ? settings->supportEmail : std::string(), kSupportSubject, SupportEmailBody());
}
