/*
 * Turns taps on a developer screen into changes to the wallets, the saved data, the level and the
 * open popups. Start ties the buttons to their handlers through Wire; handlers with a number field
 * read it through ReadInteger, which reports a refusal through ShowMessage and returns nothing, so
 * the handler stops before it changes anything. Other systems are reached through static events
 * and through singletons that are tested for null before use. The subscriptions end with the
 * screen, while the opened map sits in a static reference that the next screen can still use.
 */
#include "ui/screens/DebugScreen.h"

#include "ui/debug/GameSceneRestarter.h"
#include "ui/debug/TestShowUi.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupType.h"

#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/map/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>

namespace {
// Looks the profile up anew on each call; null when the locator or the registered model is
// missing, which callers must test.
std::shared_ptr<Profile::IUserProfileModel> ProfileModel() {
    auto* locator = ServiceLocator::Instance();
    return locator && locator->Has<Profile::IUserProfileModel>() ? locator->Get<Profile::IUserProfileModel>() : nullptr;
}
}  // namespace

void DebugScreen::Fields(engine::FieldVisitor& v) {
    BaseScreenFields(v);
    v.Field("closeBtn", closeBtn);
    v.Field("setLevelBtn", setLevelBtn);
    v.Field("resetBtn", resetBtn);
    v.Field("showTestPopupButton", showTestPopupButton);
    v.Field("addKeyButton", addKeyButton);
    v.Field("addCoinButton", addCoinButton);
    v.Field("challengeButton", challengeButton);
    v.Field("levelMapButton", levelMapButton);
    v.Field("levelNomber", levelNomber);
    v.Field("coinAmount", coinAmount);
    v.Field("challengeNumber", challengeNumber);
    v.Field("testPopupDropDown", testPopupDropDown);
    v.Field("isAllOpen", isAllOpen);
    v.Field("messageText", messageText);
}

std::vector<std::string> DebugScreen::TestPopupNames() {
    std::vector<std::string> names;
    // Both ends are included, and the names follow the numeric order of the enum, so a type added
    // between the two ends joins the list by itself.
    for (int type = static_cast<int>(PopupType::GameKey); type <= static_cast<int>(PopupType::ChallengeWelcome); ++type) {
        names.emplace_back(PopupTypeName(static_cast<PopupType>(type)));
    }
    return names;
}

std::optional<int> DebugScreen::ParseInteger(const std::string& text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus but no plus, so a leading plus is skipped by hand: "+5" gives 5,
    // "+-5" is refused below.
    if (begin != end && *begin == '+') ++begin;
    // from_chars would take a second sign after '+'.
    if (begin != text.data() && begin != end && *begin == '-') return std::nullopt;
    int value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // Refuses an empty text or a lone sign, a number outside int, and trailing characters: "12a"
    // stops at the a, before the end.
    if (begin == end || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

void DebugScreen::Wire(const engine::Ref<engine::ui::Button>& button, void (DebugScreen::*handler)()) {
    // A button that is not set is skipped. The subscription captures this, so it is kept in
    // clicks_ and must not outlive the screen.
    if (auto* b = button.Get()) clicks_.push_back(b->OnClick.Subscribe([this, handler] { (this->*handler)(); }));
}

void DebugScreen::Start() {
    Wire(closeBtn, &DebugScreen::OnCloseClicked);
    Wire(setLevelBtn, &DebugScreen::OnSetLevelClicked);
    Wire(resetBtn, &DebugScreen::OnResetClicked);
    Wire(showTestPopupButton, &DebugScreen::OnShowTestPopupClicked);
    Wire(addKeyButton, &DebugScreen::OnAddKeyClicked);
    Wire(addCoinButton, &DebugScreen::OnAddCoinClicked);
    Wire(challengeButton, &DebugScreen::OnChallengeClicked);
    Wire(levelMapButton, &DebugScreen::OnLevelMapClicked);
    if (auto* list = testPopupDropDown.Get()) {
        // Options already in the list are removed first, so that each index matches a name from
        // TestPopupNames.
        list->ClearOptions();
        list->AddOptions(TestPopupNames());
    }
    if (auto* toggle = isAllOpen.Get(); toggle && StatisticsManager::Instance()) {
        // Set without notifying, since this only mirrors the stored state and is not a choice by
        // the user.
        toggle->SetIsOnWithoutNotify(StatisticsManager::Instance()->IsAllCharacterOpen());
    }
    ShowMessage("");
    engine::Log::Info("Developer screen opened");
}

void DebugScreen::OnDestroy() {
    clicks_.clear();
    BaseScreen::OnDestroy();
}

std::string DebugScreen::Message() const {
    const auto* text = messageText.Get();
    return text ? text->GetText() : std::string();
}

void DebugScreen::ShowMessage(const std::string& text) {
    if (auto* shown = messageText.Get()) shown->SetText(text);
    // An empty text clears the label and is not logged; any other message reaches the log even
    // when there is no label.
    if (!text.empty()) engine::Log::Warning("Developer screen: {}", text);
}

std::optional<int> DebugScreen::ReadInteger(const engine::Ref<engine::ui::InputField>& field, const char* what, int min,
                                            int max) {
    // A missing field reads as empty text and is refused like any other text that is not a number.
    const std::string text = field ? field->GetText() : std::string();
    const std::optional<int> value = ParseInteger(text);
    if (!value) {
        ShowMessage(fmt::format("The {} must be a whole number, not \"{}\"", what, text));
        return std::nullopt;
    }
    if (*value < min || *value > max) {
        // An upper limit of INT_MAX means no real limit, so the message then names only the
        // minimum.
        ShowMessage(max == INT_MAX ? fmt::format("The {} must be {} or more, not {}", what, min, *value)
                                   : fmt::format("The {} must be from {} to {}, not {}", what, min, max, *value));
        return std::nullopt;
    }
    // A valid entry clears the refusal left by an earlier one.
    ShowMessage("");
    return value;
}

void DebugScreen::OnCloseClicked() {
    if (auto* statistics = StatisticsManager::Instance()) {
        // The toggle takes effect only here, on closing; flipping it changes nothing while the
        // screen is open.
        statistics->SetIsAllCharacterOpen(isAllOpen && isAllOpen->IsOn());
    }
    OnClose.Raise();
}

void DebugScreen::OnAddCoinClicked() {
    // The full int range is allowed because a negative amount takes coins away.
    const std::optional<int> amount = ReadInteger(coinAmount, "coin amount", INT_MIN, INT_MAX);
    if (!amount) return;
    auto model = ProfileModel();
    if (!model) {
        ShowMessage("No player profile to add coins to");
        return;
    }
    auto wallet = model->GetWallet<Shop::Impl::CoinCurrency>();
    const double balance = wallet ? wallet->Amount() : 0.0;
    // The sum is made in double, where two large amounts cannot overflow as they could in int.
    // With 50 coins, -50 is accepted and leaves 0, while -80 is refused.
    if (balance + static_cast<double>(*amount) < 0.0) {
        // Widened before the sign is turned, because the negative of INT_MIN does not fit in an
        // int.
        ShowMessage(fmt::format("Taking {} coins would leave fewer than none", -static_cast<long long>(*amount)));
        return;
    }
    model->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(*amount));
}

void DebugScreen::OnChallengeClicked() {
    const std::optional<int> number = ReadInteger(challengeNumber, "challenge number", 0, INT_MAX);
    if (!number) return;
    // The number is stored first, so it is already in place when the welcome popup opens.
    if (auto* levels = LevelManager::Instance()) levels->SetDebugChallengeNumber(*number);
    if (auto* popups = PopupManager::Instance()) popups->ShowChallengeWelcomePopup();
}

void DebugScreen::OnAddKeyClicked() {
    auto model = ProfileModel();
    if (!model) return;
    auto wallet = model->GetWallet<Shop::Impl::KeyCurrency>();
    // A part of a key does not count: 2.9 is taken as 2.
    const int keys = wallet ? static_cast<int>(std::trunc(wallet->Amount())) : 0;
    // With the limit at 2, a wallet of 2 still gets a key and reaches 3, and a wallet of 3 gets
    // none.
    if (keys > MAX_KEYS_FOR_ADD) return;
    model->UpdateWallet<Shop::Impl::KeyCurrency>(1.f);
    OnAddKey.Raise();
}

void DebugScreen::OnSetLevelClicked() {
    const std::optional<int> level = ReadInteger(levelNomber, "level", 1, MAX_LEVEL);
    if (!level) return;
    // The field holds the level to play, the event the number of levels completed before it: level
    // 1 raises 0.
    OnSetLevel.Raise(*level - 1);
}

void DebugScreen::OnResetClicked() {
    // The store is emptied before the event and the restart, so that the scene starts again
    // without the old save.
    engine::PlayerPrefs::DeleteAll();
    OnSetLevel.Raise(0);
    // The live services still hold the old save and would write it back: the game scene starts
    // again from the empty store.
    GameSceneRestarter::Restart();
}

void DebugScreen::OnShowTestPopupClicked() {
    auto* tester = TestShowUi::Instance();
    if (!tester) {
        ShowMessage("No popup tester next to the popup manager");
        return;
    }
    // A missing drop-down gives -1 and is handled like an empty choice.
    const int chosen = testPopupDropDown ? testPopupDropDown->Value() : -1;
    if (chosen < 0) {
        ShowMessage("No popup chosen");
        return;
    }
    // The option's index is used directly as the popup type, so the order of the list must follow
    // the enum values.
    tester->testPopupType = static_cast<PopupType>(chosen);
    tester->SHOW_TEST_POPUP();
}

void DebugScreen::OnLevelMapClicked() {
    // The button works as a switch: with a map open it closes that map and opens no other.
    if (Map* open = openedMap_.Get()) {
        engine::Lifecycle::Destroy(open->GetGameObject());
        openedMap_.Reset();
        return;
    }
    const StatisticsManager* statistics = StatisticsManager::Instance();
    // Without statistics the map opens as for a player who has completed no level.
    const int completed = statistics ? statistics->LastCompletedLevel() : 0;
    Map* map = Map::Open(completed);
    if (!map) {
        ShowMessage("The level map could not be opened");
        return;
    }
    // Stored only after a successful opening, so that the next tap finds this map and closes it.
    openedMap_ = map;
}
