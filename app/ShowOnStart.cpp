/*
 * Carries one named request from the command line's tables to the user interface, a frame at a
 * time. Each tick first deals with a consent dialog that is up, then waits until the menu has
 * stood ready for a run of frames, and then makes the request once. The name tables serve both the
 * checking and listing of names and the dispatch, so an entry's text picks what is opened.
 * Progress lives in two frame counters and a done flag, which ends all further work.
 */
#include "app/ShowOnStart.h"

#include "engine/core/Log.h"
#include "gameplay/LevelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprRoot.h"
#include "ui/menu/MenuScreen.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/EndScreenInfo.h"
#include "ui/screens/UiManager.h"
#include "ui/shop/ShopWindowInfo.h"
#include "ui/core/TouchManager.h"

#include <array>
#include <utility>

namespace app {
namespace {

// Two names may share a type: "Shop" and "ShopBalls" both open the shop, and Tick tells them apart
// by name when it fills in the window's info.
constexpr std::array<std::pair<std::string_view, ScreenType>, 8> kScreens = {{
    {"Game", ScreenType::Game}, {"End", ScreenType::End}, {"BonusEnd", ScreenType::BonusEnd},
    {"ChallengeEnd", ScreenType::ChallengeEnd}, {"Dead", ScreenType::Dead}, {"Restart", ScreenType::Restart},
    {"Shop", ScreenType::Shop}, {"ShopBalls", ScreenType::Shop}}};
constexpr std::array<std::pair<std::string_view, PopupType>, 7> kPopups = {{
    {"GameKey", PopupType::GameKey}, {"Prize", PopupType::Prize}, {"BuyHuman", PopupType::BuyHuman},
    {"RateUs", PopupType::RateUs}, {"ChallengeWelcome", PopupType::ChallengeWelcome}, {"Daily", PopupType::Daily},
    {"Mission", PopupType::Mission}}};
// These names have no screen or popup type, so a new one also needs its own branch at the end of
// Tick.
constexpr std::array<std::string_view, 4> kOthers = {"Menu", "MenuSettings", "Consent", "PrivacySettings"};
// Frames the menu stands with input on before the request, so that its own start is over.
constexpr int kSettleFrames = 30;

// A missing manager or current screen counts as not ready. A true result therefore also proves
// that the UiManager exists, which Tick relies on when it uses the pointer unchecked.
bool MenuStands() {
    const UiManager* screens = UiManager::Instance();
    const BaseScreen* current = screens ? screens->CurrentScreen() : nullptr;
    return current && current->GetScreenType() == ScreenType::Menu && !TouchManager::IsInputDisabled();
}

}  // namespace

// The match is exact and case-sensitive: "Shop" is known, "shop" is not.
bool ShowOnStart::IsKnown(std::string_view name) {
    for (const auto& [n, type] : kScreens)
        if (n == name) return true;
    for (const auto& [n, type] : kPopups)
        if (n == name) return true;
    for (std::string_view n : kOthers)
        if (n == name) return true;
    return false;
}

std::string ShowOnStart::Names() {
    std::string out;
    auto add = [&out](std::string_view n) {
        if (!out.empty()) out += ", ";
        out += n;
    };
    for (std::string_view n : kOthers) add(n);
    for (const auto& [n, type] : kScreens) add(n);
    for (const auto& [n, type] : kPopups) add(n);
    return out;
}

void ShowOnStart::Tick() {
    if (done_) return;
    // A first start asks for consent before the game comes up: the dialog is the picture asked
    // for, or a player in the way of it accepts, switch first, then the button.
    if (GDPR::GdprRoot* root = GDPR::GdprRoot::Instance(); root && root->DialogView()) {
        if (name_ == "Consent") {
            done_ = true;
            return;
        }
        GDPR::GdprInterfaceView* dialog = root->DialogView();
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        // The first 29 ticks with the dialog up only count. From the 30th on, each tick makes at
        // most one click, so the switch is seen to be on in a later tick before the button is
        // pressed.
        if (++consentFrames_ < kSettleFrames || !events) return;
        if (dialog->acceptPrivacyPolicy && !dialog->acceptPrivacyPolicy->IsOn())
            events->Click(dialog->acceptPrivacyPolicy->GetGameObject());
        else if (dialog->confirmButton)
            events->Click(dialog->confirmButton->GetGameObject());
        return;
    }
    if (!MenuStands()) {
        // The settle frames must be consecutive: 29 ready frames followed by one with input
        // disabled start again from zero.
        settle_ = 0;
        return;
    }
    if (++settle_ < kSettleFrames) return;
    // Set before the request is made, so a request that finds no manager or module is not repeated
    // every frame.
    done_ = true;
    UiManager* screens = UiManager::Instance();
    for (const auto& [n, type] : kScreens) {
        if (n != name_) continue;
        // Stays empty for screens that are given no info here, such as Game or Dead.
        std::any info;
        if (type == ScreenType::End) info = EndScreenInfo{25, 0};
        if (type == ScreenType::BonusEnd) info = EndScreenInfo{12, 5};
        if (type == ScreenType::Shop) info = ShopWindowInfo{n == "Shop"};
        // The challenge end screen pays the challenge just won.
        if (type == ScreenType::ChallengeEnd && LevelManager::Instance() &&
            LevelManager::Instance()->LastCompletedChallenge() < 1)
            LevelManager::Instance()->SetLastCompletedChallenge(1);
        screens->HideCurrentAndShow(type, info);
        return;
    }
    for (const auto& [n, type] : kPopups) {
        if (n != name_) continue;
        if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(type, {}, {});
        return;
    }
    // "Menu" matches no branch and needs none, since the menu is already standing.
    if (name_ == "MenuSettings") {
        if (auto* menu = dynamic_cast<MenuScreen*>(screens->CurrentScreen())) menu->OnSettingsButtonClick();
    } else if (name_ == "Consent" || name_ == "PrivacySettings") {
        GDPR::GdprRoot* root = GDPR::GdprRoot::Instance();
        if (!root) {
            engine::Log::Error("--show {}: no consent module in this run", name_);
            return;
        }
        if (name_ == "Consent") root->ShowConsentDialog();
        else root->ShowPrivacySettings();
    }
}

}  // namespace app
