/*
 * Plays the game the way a person would, a step per Tick: it waits for the game scene, answers the
 * consent dialog, drags at the ball, and taps through screens, popups, challenges and one shop
 * visit. phase_ picks what a frame does, and the game events subscribed in SetUpRig move it on
 * when a level is won, lost, revived or created. SetUpRig has to succeed before the other phases
 * run, as it finds or makes the level objects and the scripted player. The phases share
 * waitFrames_ as their pause, while attempts_, lastShot_ and wonHolds_ carry what one shot taught
 * to the next.
 */
#include "app/Autoplay.h"

#include "app/ScriptedPlayer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Instantiate.h"
#include "engine/input/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IGood.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/ZestoShopCategory.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Aim.h"
#include "gameplay/AimShootChallenge.h"
#include "gameplay/Arrow.h"
#include "gameplay/GameKey.h"
#include "gameplay/HumanShootChallenge.h"
#include "gameplay/Ragdoll.h"
#include "gameplay/TargetCircle.h"
#include "gameplay/Ball.h"
#include "gameplay/BezieControll.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Generator.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprRoot.h"
#include "ui/core/TouchManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/SkinPreview.h"
#include "ui/screens/BaseScreen.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/GameKeyRewardButton.h"
#include "ui/screens/BonusEndScreen.h"
#include "ui/screens/ChallengeEndScreen.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/RestartScreen.h"
#include "ui/screens/UiManager.h"
#include "ui/shop/ShopListElement.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/ShopWindow.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace app {

namespace {

// Frames to let the game scene come up, and to let a finished level settle before the next.
constexpr int kFramesBeforeFirstLevel = 30;
constexpr int kFramesBetweenLevels = 60;
// Frames a screen or popup is looked at before its button is tapped.
constexpr int kFramesBeforeTap = 20;
// Wobble of the scripted thumb, in pixels.
constexpr float kWobblePixels = 6.f;
// The first stage from which a loss can be revived (stages 0 and 1 restart).
constexpr int kFirstRevivableStage = 2;
// The level from which the thumb slips once on a first stage.
constexpr int kFirstEarlySlipLevel = 3;
// Levels won in a run before the player looks into the shop, and frames a shop step may wait.
constexpr int kLevelsBeforeShop = 3;
constexpr int kShopStepFrames = 600;

// A popup's buttons in the order a player who takes every reward presses them: what claims
// first, what leaves last ("Rate" opens the store: only when nothing else is left).
// A skin offer's "Buy" spends coins: the player keeps them for the shop.
constexpr std::string_view kClaimButtons[] = {"Claim", "Closed", "Open", "Collect", "Start"};
constexpr std::string_view kLeaveButtons[] = {"Next", "Later", "Close", "Buy", "Rate"};
// Answers a popup may go without a button to tap (a claim or reveal under way) before the
// player gives up on it.
constexpr int kPopupPatience = 40;
// Answers for which a popup that offers only leave buttons is left alone. Answers come
// kFramesBeforeTap frames apart, so six of them last about 120 frames.
constexpr int kLeaveAfterWaits = 6;
// Tap attempts on one popup, hit or missed, before its buttons count as leading nowhere. The next
// answer presses the back key, and the one after that hides the popup.
constexpr int kTapsBeforeBackKey = 8;
// Shots a player takes at a key on a stage before going for the goal alone.
constexpr int kKeyTries = 2;
// The aim number of a key in attempts_. Targets and opponents use their list index, the goal uses
// -1 and the count of all drags -2, so the value has to stay clear of those for each aim to keep
// its own count.
constexpr int kKeyAim = 1000;
// The count of drags on a stage whatever they aimed at.
constexpr int kAllAims = -2;
// Bonus levels are told apart from the level of the same number by this offset.
constexpr int kBonusLevelKey = 1000000;
// Losses of one challenge in a row after which the player closes it and plays on.
constexpr int kChallengeTries = 6;

// Sort key for popup buttons, lower first: 0 to 4 for claiming, 100 for a name in neither list,
// 200 and up for leaving. "Claim" is 0 and "Buy" is 203. TapPopupButton tests for 200 to tell that
// only leaving is on offer, so the bands must not overlap.
int ButtonRank(std::string_view name) {
    for (size_t i = 0; i < std::size(kClaimButtons); ++i)
        if (name == kClaimButtons[i]) return static_cast<int>(i);
    for (size_t i = 0; i < std::size(kLeaveButtons); ++i)
        if (name == kLeaveButtons[i]) return 200 + static_cast<int>(i);
    return 100;
}

// A currency the profile has no wallet for counts as an amount of 0.
float WalletOf(const Profile::IUserProfileModel& profile, std::type_index currency) {
    const auto wallet = profile.GetWalletOf(currency);
    return wallet ? wallet->Amount() : 0.f;
}

bool Owned(const Profile::IUserProfileModel& profile, const Shop::IShopItem& item) { return profile.HasItem(item); }

// A skin bought with coins (the coin pages also hold the skins a follow unlocks, at cost 0).
bool CoinPriced(const Shop::IShopItem& item) {
    // An item that is not a good, or a good without a value, is not coin priced. The type of the
    // value decides, not the cost, since a cost of 0 occurs on the coin pages too.
    const auto* good = dynamic_cast<const Shop::IGood*>(&item);
    const auto value = good ? good->Value() : nullptr;
    return value && dynamic_cast<const Shop::Impl::CoinCurrency*>(value.get());
}

// Compares the name of the button's game object, not its caption, and returns the first match or
// null.
engine::ui::Button* ButtonNamed(engine::GameObject& root, std::string_view name) {
    for (auto* button : root.GetComponentsInChildren<engine::ui::Button>())
        if (button->GetGameObject().Name() == name) return button;
    return nullptr;
}

const char* NameOf(ChallengeType type) {
    switch (type) {
        case ChallengeType::UsualSequence: return "usual sequence";
        case ChallengeType::HumanShoot: return "human shoot";
        case ChallengeType::AimShoot: return "aim shoot";
        default: return "none";
    }
}

const char* NameOf(LevelType type) {
    switch (type) {
        case LevelType::Game: return "game";
        case LevelType::Bonus: return "bonus";
        case LevelType::Challenge: return "challenge";
        default: return "none";
    }
}

// Flushed line by line, so that a reader on a pipe sees each step as it happens and the last lines
// are there even if the run ends abruptly.
void Say(const std::string& line) {
    std::printf("autoplay: %s\n", line.c_str());
    std::fflush(stdout);
}

// Callers pass levelsWon_ as the fallback, so without statistics the level numbers still climb by
// one with each win.
int CompletedLevels(int fallback) {
    return StatisticsManager::Instance() ? StatisticsManager::Instance()->LastCompletedLevel() : fallback;
}

}  // namespace

// Stores its arguments and nothing more; the objects of the game are looked up in SetUpRig, once
// the scene is there. With shoots false, the taps on popups, menus and screens go on but Aim stops
// short of the ball.
Autoplay::Autoplay(engine::Engine& engine, uint32_t seed, bool shoots) : engine_(engine), seed_(seed), shoots_(shoots) {}

// Defined here because ScriptedPlayer is a complete type in this file, which deleting the player
// needs.
Autoplay::~Autoplay() = default;

// Prints nothing while there are no statistics or no profile.
void Autoplay::SayProfile(const char* when) const {
    const auto* statistics = StatisticsManager::Instance();
    const auto profile = statistics ? statistics->UserProfileModel() : nullptr;
    if (!profile) return;
    std::vector<std::string> owned;
    for (const auto& item : profile->InventoryItems())
        if (item) owned.push_back(item->InventoryId());
    // Sorted so that two profiles with the same items print the same line, whatever order the
    // items were gained in.
    std::sort(owned.begin(), owned.end());
    Say(fmt::format("profile {}: coins {:.0f}, keys {:.0f}, skin {}, ball {}, owned [{}], level {}, days {}", when,
                    WalletOf(*profile, typeid(Shop::Impl::CoinCurrency)), WalletOf(*profile, typeid(Shop::Impl::KeyCurrency)),
                    profile->CurrentSkinId(), profile->CurrentBallSkinId(), fmt::join(owned, " "),
                    statistics->LastCompletedLevel(), statistics->DaysInGame()));
}

void Autoplay::SaySounds() {
    // Only the null device keeps records to read; with another device the method does nothing.
    const auto* device = dynamic_cast<const engine::audio::NullAudioDevice*>(&engine_.Audio());
    if (!device) return;
    const auto& records = device->Records();
    const size_t total = records.size() + device->Dropped();
    // The entries added since the last call, read from the tail of the list. With 10 seen and a
    // total of 14, the last 4 are printed; if the list holds just 3 by then, those 3 are. The
    // inner min keeps the unsigned subtraction from wrapping when the total is below soundsSeen_,
    // and nothing is printed then.
    const size_t fresh = std::min(total - std::min(soundsSeen_, total), records.size());
    soundsSeen_ = total;
    for (size_t i = records.size() - fresh; i < records.size(); ++i) {
        const auto& record = records[i];
        if (record.action == engine::audio::AudioAction::Play) Say("sound " + record.clip);
    }
}

// Tries one tap on the popup and tells whether it landed. False also means that there is nothing
// to press yet or that it is too early to leave; AnswerPopup counts those as waits.
bool Autoplay::TapPopupButton(BasePopup& popup) {
    // The counts belong to one popup, so they start afresh when another one comes on top.
    if (answeredPopup_.Get() != &popup) {
        answeredPopup_ = &popup;
        popupTaps_ = 0;
        popupWaits_ = 0;
    }
    std::vector<engine::ui::Button*> buttons;
    for (auto* button : popup.GetGameObject().GetComponentsInChildren<engine::ui::Button>())
        if (button->IsInteractable()) buttons.push_back(button);
    // Stable, so buttons of equal rank keep the order in which the popup holds them.
    std::stable_sort(buttons.begin(), buttons.end(), [](engine::ui::Button* a, engine::ui::Button* b) {
        return ButtonRank(a->GetGameObject().Name()) < ButtonRank(b->GetGameObject().Name());
    });
    // Leaves before popupTaps_ is raised: waiting for a button does not use up a tap.
    if (buttons.empty()) return false;
    // Only leaving is offered so far: a player waits a moment for what may still come in.
    if (ButtonRank(buttons.front()->GetGameObject().Name()) >= 200 && popupWaits_ < kLeaveAfterWaits) return false;
    // Each further tap on the same popup starts one button later, so a button that changes nothing
    // does not hold the player up. With three buttons the starts are 0, 1, 2, 2 and so on; a tap
    // that misses goes on to the buttons after it.
    const size_t first = std::min(static_cast<size_t>(popupTaps_), buttons.size() - 1);
    ++popupTaps_;
    for (size_t i = first; i < buttons.size(); ++i) {
        if (player_->Tap(buttons[i]->GetGameObject())) {
            Say(fmt::format("tap {}", buttons[i]->GetGameObject().Name()));
            return true;
        }
    }
    return false;
}

// Moves the shop visit on by at most one step per call. True means that the visit owns this frame
// and Aim must do nothing else; false lets Aim go on. The steps run from Due through Entering,
// Choosing, Buying and Leaving to Done, and Done is final, so a run has at most one visit.
bool Autoplay::VisitShop() {
    UiManager* ui = UiManager::Instance();
    BaseScreen* screen = ui ? ui->CurrentScreen() : nullptr;
    const auto* statistics = StatisticsManager::Instance();
    const auto profile = statistics ? statistics->UserProfileModel() : nullptr;
    if (shopStep_ == ShopStep::Done || !screen || !profile) return false;
    // The shown screen is the one the game asked for, it is not on its way out, and touches are
    // accepted. Tapping earlier could hit a screen that is about to change.
    const bool settled = !screen->IsHiding() && screen->GetScreenType() == ui->RequestedScreen() && !TouchManager::IsInputDisabled();
    const float coins = WalletOf(*profile, typeid(Shop::Impl::CoinCurrency));
    using Ui::Screens::Shop::ShopListElement;
    using Ui::Screens::Shop::ShopWindow;
    switch (shopStep_) {
        case ShopStep::Due: {
            // A condition not met leaves the step at Due, so the question comes up again in later
            // frames and the visit can start after any later win.
            if (levelsWon_ < kLevelsBeforeShop || !settled || screen->GetScreenType() != ScreenType::Menu) return false;
            const auto shop = SkinPreview::Shop();
            if (!shop) return false;
            // Looks for one unowned, coin priced skin within the wallet before going in, since
            // there would be nothing to do in the shop otherwise.
            bool affordable = false;
            for (const auto& item : shop->Goods())
                if (item && item->CategoryId() == static_cast<int>(ShopWindow::Category::BuyWithCoins) && CoinPriced(*item) &&
                    !Owned(*profile, *item) && item->Cost() <= coins)
                    affordable = true;
            auto* menu = dynamic_cast<MenuScreen*>(screen);
            if (!affordable || !menu || !menu->shopButton) return false;
            if (!player_->Tap(menu->shopButton->GetGameObject())) return false;
            Say(fmt::format("tap {}", menu->shopButton->GetGameObject().Name()));
            shopStep_ = ShopStep::Entering;
            shopFrames_ = 0;
            waitFrames_ = kFramesBeforeTap;
            return true;
        }
        case ShopStep::Entering: {
            auto* window = dynamic_cast<ShopWindow*>(screen);
            if (!settled || !window) {
                // Gives the window up to 600 frames to appear and settle, then drops the visit for
                // the rest of the run instead of holding the level up.
                if (++shopFrames_ < kShopStepFrames) return true;
                Say("shop: the shop did not open");
                shopStep_ = ShopStep::Done;
                return false;
            }
            // The pause starts to count once the window has settled, and it runs again after a
            // change of tab.
            if (--waitFrames_ > 0) return true;
            ShopListElement* cheapest = nullptr;
            for (auto* tile : window->GetGameObject().GetComponentsInChildren<ShopListElement>()) {
                const auto& skin = tile->Skin();
                if (!skin || skin->CategoryId() != static_cast<int>(ShopWindow::Category::BuyWithCoins) || !CoinPriced(*skin) ||
                    Owned(*profile, *skin) || skin->Cost() > coins)
                    continue;
                // The strict comparison keeps the first tile among skins of equal cost.
                if (!cheapest || skin->Cost() < cheapest->Skin()->Cost()) cheapest = tile;
            }
            if (!cheapest && !shopOtherTab_) {
                // Nothing on this tab: the other one may hold a skin the wallet affords.
                shopOtherTab_ = true;
                // shopOtherTab_ was set above, so this search for a second tab happens once; if
                // that tab has nothing either, the visit goes on to leave.
                for (const char* tab : {"Balls", "Humans"}) {
                    engine::ui::Button* button = ButtonNamed(screen->GetGameObject(), tab);
                    // Lets "Balls" through while the human shop is showing and "Humans" while it
                    // is not, which is the tab the player is not on.
                    if (!button || (tab == std::string_view("Balls")) != window->IsHumanShop()) continue;
                    if (player_->Tap(button->GetGameObject())) Say(fmt::format("tap {}", tab));
                }
                waitFrames_ = kFramesBeforeTap;
                return true;
            }
            if (cheapest) {
                // Kept for the Choosing and Buying steps, where the tile may no longer be at hand.
                shopSkin_ = cheapest->Skin()->InventoryId();
                Say(fmt::format("shop: choose {} for {:.0f} coins", shopSkin_, cheapest->Skin()->Cost()));
                // When the tap misses, the skin is selected directly, so that the visit can go on.
                // The check after it reports a tap that ended on another skin.
                if (!player_->Tap(cheapest->GetGameObject())) window->SelectSkin(cheapest->Skin());
                if (const auto& selected = window->SelectedSkin(); selected && selected->InventoryId() != shopSkin_)
                    Say(fmt::format("shop: the tap selected {}", selected->InventoryId()));
                shopStep_ = ShopStep::Choosing;
                shopFrames_ = 0;
                return true;
            }
            Say("shop: nothing the wallet affords");
            // shopSkin_ is still empty on this path, so Buying prints no verdict and goes straight
            // to the Back button.
            shopStep_ = ShopStep::Buying;
            waitFrames_ = kFramesBeforeTap;
            return true;
        }
        case ShopStep::Choosing: {
            // The pager turns to the chosen skin's page a page a frame; its unlock button shows
            // once it is there.
            auto* window = dynamic_cast<ShopWindow*>(screen);
            auto* unlock = window ? window->CoinsUnlockSkin.Get() : nullptr;
            if (unlock && unlock->GetGameObject().ActiveInHierarchy() && unlock->IsInteractable()) {
                // A tap that misses is not repeated: the step goes on to Buying, whose verdict
                // then shows what came of it.
                if (player_->Tap(unlock->GetGameObject())) Say(fmt::format("tap {}", unlock->GetGameObject().Name()));
            } else if (++shopFrames_ < kShopStepFrames / 10) {
                // Waits up to 60 frames, a tenth of the usual limit, for the button to be both
                // active and interactable. After that the visit goes on without a purchase.
                return true;
            } else {
                Say("shop: the unlock button did not show");
            }
            shopStep_ = ShopStep::Buying;
            waitFrames_ = kFramesBeforeTap;
            return true;
        }
        case ShopStep::Buying: {
            if (--waitFrames_ > 0) return true;
            // Judged by what the profile wears as skin or ball, not by its inventory, after a
            // pause that gives the purchase time to take effect.
            if (!shopSkin_.empty())
                Say(fmt::format("shop: {} {}", shopSkin_,
                                profile->CurrentSkinId() == shopSkin_ || profile->CurrentBallSkinId() == shopSkin_ ? "bought and equipped"
                                                                                                                 : "not bought"));
            engine::ui::Button* back = ButtonNamed(screen->GetGameObject(), "Back");
            // If there is no Back button or the tap misses, the window's own back handler is
            // called, so the player is not left in the shop.
            if (back && player_->Tap(back->GetGameObject())) Say("tap Back");
            else if (auto* window = dynamic_cast<ShopWindow*>(screen)) window->OnBackButtonClicked();
            shopStep_ = ShopStep::Leaving;
            shopFrames_ = 0;
            return true;
        }
        case ShopStep::Leaving:
            // Holds Aim until the menu is back and settled, for at most 600 frames, so that the
            // next shot is not dragged across the shop.
            if ((!settled || screen->GetScreenType() != ScreenType::Menu) && ++shopFrames_ < kShopStepFrames) return true;
            shopStep_ = ShopStep::Done;
            return false;
        case ShopStep::Done: return false;
    }
    return false;
}

// Sums up the run in one line. The challenge total is the sum over the three kinds listed here.
std::string Autoplay::Account() const {
    int played = 0;
    std::vector<std::string> kinds;
    for (ChallengeType type : {ChallengeType::UsualSequence, ChallengeType::HumanShoot, ChallengeType::AimShoot}) {
        // Uses find because the method is const and operator[] would insert. A kind that was not
        // played prints as 0 won of 0 instead of being left out.
        const auto found = challenges_.find(type);
        const ChallengeTally tally = found == challenges_.end() ? ChallengeTally{} : found->second;
        played += tally.played;
        kinds.push_back(fmt::format("{} {} won {}", NameOf(type), tally.played, tally.won));
    }
    return fmt::format(
        "levels played {}, won {}, lost {}, keys taken {}, key chests opened {}, challenges played {} ({}), longest losing "
        "streak {}",
        levelsPlayed_, levelsWon_, levelsLost_, keysTaken_, chestsOpened_, played, fmt::join(kinds, ", "),
        longestLosingStreak_);
}

// Returns true while the dialog is up, which keeps Tick from counting towards the setup. It acts
// on each 20th frame: the switch at frame 20, then the confirm button at frame 40 if the switch is
// on by then.
bool Autoplay::AnswerConsent() {
    const GDPR::GdprRoot* root = GDPR::GdprRoot::Instance();
    GDPR::GdprInterfaceView* dialog = root ? root->DialogView() : nullptr;
    if (!dialog || dialog->GetGameObject().IsDestroyRequested() || !dialog->GetGameObject().ActiveInHierarchy()) {
        // Reset so that a dialog that comes back is announced and looked at anew.
        consentFrames_ = 0;
        return false;
    }
    if (consentFrames_ == 0) Say("consent: the dialog asks");
    if (++consentFrames_ % kFramesBeforeTap != 0) return true;
    // Clicks through the event system itself, because player_ is not made until SetUpRig and this
    // runs before it.
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) {
        Say("consent: no event system takes the tap");
        return true;
    }
    GDPR::CustomToggle* toggle = dialog->acceptPrivacyPolicy.Get();
    // The switch comes first: confirm is tried only when the switch is on or there is none. A miss
    // is tried again 20 frames later.
    if (toggle && !toggle->IsOn()) {
        Say(events->Click(toggle->GetGameObject()) ? "consent: accept switched on" : "consent: the tap on the switch missed");
        return true;
    }
    engine::ui::Button* confirm = dialog->confirmButton.Get();
    if (confirm && confirm->IsInteractable() && events->Click(confirm->GetGameObject())) Say("consent: accepted");
    else Say("consent: the tap on confirm missed");
    return true;
}

// Gets the manager, level, generator and event system, either from a scene that runs the whole
// game or by making them from prefabs. False makes Tick wait and call again, so what lies above
// the last false return may run more than once.
bool Autoplay::SetUpRig() {
    if (!StatisticsManager::Instance()) return false;  // the game scene is not up yet
    manager_ = LevelManager::Instance();
    // Decides the mode of the whole run. If true, the game creates levels and shows screens, and
    // the player answers them; if false, StartLevel builds each level and no screens, popups or
    // shop are handled.
    sceneBuildsLevels_ = manager_ && manager_->GetLevel() && manager_->GetGenerator();
    if (sceneBuildsLevels_) {
        level_ = manager_->GetLevel();
        generator_ = manager_->GetGenerator();
        events_ = engine::ui::EventSystem::Current();
        // The touch manager's event system stands in when none is current at this moment.
        if (!events_ && TouchManager::Instance()) events_ = TouchManager::Instance()->MainEventSystem();
    } else {
        if (!manager_) {
            engine::GameObject* object = engine::Instantiate("Gameplay/LevelManager");
            manager_ = object ? object->GetComponent<LevelManager>() : nullptr;
        }
        if (!manager_) {
            Say("no level manager can be made; stopping");
            return false;
        }
        level_ = manager_->GetLevel();
        if (!level_) {
            engine::GameObject* object = engine::Instantiate("Gameplay/Level");
            level_ = object ? object->GetComponent<Level>() : nullptr;
            // The manager has to know the new level too, as it is the manager that later receives
            // the stages for it.
            manager_->level = level_.Get();
        }
        engine::GameObject* generatorObject = engine::Instantiate("Gameplay/Generator");
        generator_ = generatorObject ? generatorObject->GetComponent<Generator>() : nullptr;
        engine::Instantiate("Gameplay/GameCamera");
        // Written as ::Aim because inside this class the plain name means the method.
        if (engine::GameObject* aim = engine::Instantiate("Gameplay/Aim"); aim && level_) level_->aim = aim->GetComponent<::Aim>();
        engine::GameObject* eventObject = engine::Instantiate("Gameplay/AutoplayInput");
        events_ = eventObject ? eventObject->GetComponentInChildren<engine::ui::EventSystem>() : nullptr;
    }
    if (!level_ || !generator_ || !events_) {
        Say("the level, the generator or the shot input cannot be made; stopping");
        return false;
    }
    // Made after the last check that can fail. The subscriptions below come after it as well, so a
    // repeated setup does not subscribe twice and count each event double.
    player_ = std::make_unique<ScriptedPlayer>(*events_, seed_, kWobblePixels);

    subscriptions_.push_back(Level::OnStageCompleted.Subscribe([this](int index) {
        Say(fmt::format("level {} stage {} won", levelNumber_, index));
        // A replay of this level plays the winning drag again, after the same hold.
        if (std::get<0>(lastShot_) == levelKey_ && std::get<1>(lastShot_) == index) {
            // Aim raises the count before a drag, so taking it back repeats that drag: if attempt
            // 3 won, the count returns to 2 and a replay makes it 3 again. The count of all drags
            // is not taken back, so the hold derived from it would differ, and that is why the
            // winning hold is stored by itself.
            --attempts_[lastShot_];
            wonHolds_[{levelKey_, index}] = lastHold_;
        }
    }));
    subscriptions_.push_back(AimShootChallenge::OnAimTargetsCountChanged.Subscribe([this] {
        Say(fmt::format("level {}: target hit", levelNumber_));
        // Same step back as for a won stage: the drag that hit this target is the one a replay
        // tries first at it.
        if (std::get<0>(lastShot_) == levelKey_) --attempts_[lastShot_];
    }));
    subscriptions_.push_back(Level::OnLevelLosed.Subscribe([this] {
        Say(fmt::format("level {} lost", levelNumber_));
        ++levelsLost_;
        // The increment happens inside the call, so the longest streak already includes this loss.
        longestLosingStreak_ = std::max(longestLosingStreak_, ++losingStreak_);
        // Counted apart from the losing streak, as this count decides when to close the challenge.
        if (levelType_ == LevelType::Challenge) ++challengeLosses_;
        lastWon_ = false;
        phase_ = Phase::LevelOver;
        waitFrames_ = kFramesBetweenLevels;
    }));
    subscriptions_.push_back(Stage::OnGameKeyCollected.Subscribe([this] {
        ++keysTaken_;
        Say(fmt::format("level {}: key picked up ({} so far)", levelNumber_, keysTaken_));
    }));
    subscriptions_.push_back(DeadScreen::OnReborn.Subscribe([this] {
        ++revives_;
        Say(fmt::format("revive at level {}", levelNumber_));
        // The same level goes on, so levelsPlayed_ is left alone. The loss that came before the
        // revive stays counted.
        phase_ = Phase::Aiming;
    }));
    subscriptions_.push_back(LevelManager::OnLevelCompleted.Subscribe([this](LevelType type) {
        Say(fmt::format("level {} ({}) won", levelNumber_, NameOf(type)));
        if (type == LevelType::Challenge) {
            ++challenges_[challengeType_].won;
            Say(fmt::format("challenge {} won", NameOf(challengeType_)));
        }
        losingStreak_ = 0;
        // Only a won game level clears the way for another challenge; a bonus or challenge win
        // does not.
        if (type == LevelType::Game) challengeTapped_ = false;
        ++levelsWon_;
        lastWon_ = true;
        phase_ = Phase::LevelOver;
        waitFrames_ = kFramesBetweenLevels;
    }));
    if (sceneBuildsLevels_) {
        // Left out when StartLevel builds the levels, since that method does its own counting and
        // each level would count twice.
        subscriptions_.push_back(LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>&) { OnLevelCreated(); }));
        subscriptions_.push_back(UiManager::OnScreenShown.Subscribe(
            [](ScreenType type) { Say(fmt::format("screen {}", ScreenTypeName(type))); }));
        subscriptions_.push_back(PopupManager::OnPopupOpened.Subscribe([this](PopupType type) {
            Say(fmt::format("popup {}", PopupTypeName(type)));
            if (type == PopupType::GameKey) Say(fmt::format("key chest opened ({} so far)", ++chestsOpened_));
        }));
        subscriptions_.push_back(LevelManager::OnChainStep.Subscribe([](const std::string& step) { Say("chain: " + step); }));
        // What the game opened before the player sat down.
        if (const UiManager* ui = UiManager::Instance(); ui && ui->CurrentScreen())
            Say(fmt::format("screen {}", ScreenTypeName(ui->CurrentScreen()->GetScreenType())));
        if (PopupManager* popups = PopupManager::Instance())
            for (BasePopup* popup : popups->ActivePopups()) Say(fmt::format("popup {}", PopupTypeName(popup->GetPopupType())));
    }
    return true;
}

// Starts the bookkeeping of a level the game has built, a replay after a loss included. It runs
// from the event, and once from Tick for the level that stood before the subscription.
void Autoplay::OnLevelCreated() {
    levelNumber_ = CompletedLevels(levelsWon_);
    // Read before levelType_ is overwritten: it tells below whether a challenge has just been
    // left.
    const LevelType previous = levelType_;
    levelType_ = manager_ ? manager_->CurrentLevelType() : LevelType::Game;
    // A bonus level keeps the number of the level after it: its drags are its own.
    levelKey_ = levelType_ == LevelType::Bonus ? kBonusLevelKey + levelNumber_ : levelNumber_;
    ++levelsPlayed_;
    Say(fmt::format("level {} ({}) with {} stages", levelNumber_, NameOf(levelType_),
                    manager_ ? manager_->CurrentStagesCount() : 0));
    // Challenge keys are negative, so they cannot meet those of game or bonus levels: with 0
    // completed the key is -1, with 4 it is -5. It must be set before the streak is compared with
    // it.
    if (levelType_ == LevelType::Challenge && manager_) levelKey_ = -1 - manager_->LastCompletedChallenge();
    // A losing streak is one level's: another level starts its own.
    if (levelKey_ != streakLevel_) {
        streakLevel_ = levelKey_;
        losingStreak_ = 0;
    }
    if (levelType_ == LevelType::Challenge && manager_) {
        // A new challenge, or the same one again after a loss.
        challengeType_ = manager_->CurrentChallengeType();
        ++challenges_[challengeType_].played;
        Say(fmt::format("challenge {} ({}) started", manager_->LastCompletedChallenge() + 1, NameOf(challengeType_)));
    } else if (previous == LevelType::Challenge) {
        // The losses belong to one challenge, so they end when a level of another type follows it.
        challengeLosses_ = 0;
    }
    phase_ = Phase::Aiming;
    waitFrames_ = 0;
    // -1 means that no hold has been chosen yet, so the first shot of the level picks its own.
    holdFrames_ = -1;
}

// Plays the game's part when the scene does not build levels. The generator is reset before it
// makes the stages, and those go to the manager together with the type read back from the
// generator.
void Autoplay::StartLevel() {
    levelNumber_ = CompletedLevels(levelsWon_);
    generator_->ResetGenerator();
    LevelType type = LevelType::Game;
    const std::vector<Stage*> stages = generator_->GenerateAndInstantiateLevel(levelNumber_, type);
    levelType_ = type;
    ++levelsPlayed_;
    Say(fmt::format("level {} ({}) with {} stages", levelNumber_, NameOf(type), stages.size()));
    manager_->CreateNewLevel(stages, type);
    phase_ = Phase::Aiming;
}

// Runs each frame of the Aiming phase and fires at most one shot. Whatever lies over the level
// comes first: popup, shop, a changing screen, an end screen, the skip button, then the challenge
// buttons. Each of these returns early, so a drag begins only when nothing else wants the player.
void Autoplay::Aim() {
    // A popup over the level (one the game opened on its own, such as the day's reward at
    // start) is answered before the next shot.
    if (sceneBuildsLevels_ && PopupManager::Instance() && !PopupManager::Instance()->ActivePopups().empty()) {
        // The pause counts down only while input is enabled, so a popup that is still moving in is
        // not tapped early.
        if (TouchManager::IsInputDisabled() || --waitFrames_ > 0) return;
        waitFrames_ = kFramesBeforeTap;
        AnswerPopup();
        return;
    }
    if (sceneBuildsLevels_ && VisitShop()) return;
    if (TouchManager::IsInputDisabled()) return;  // a screen is still coming in
    // A player waits for the next screen before touching the level again.
    if (const UiManager* ui = UiManager::Instance(); ui && sceneBuildsLevels_) {
        const BaseScreen* screen = ui->CurrentScreen();
        // The wait covers a screen that is leaving and one that was asked for but is not shown
        // yet.
        if (!screen || screen->IsHiding() || screen->GetScreenType() != ui->RequestedScreen()) return;
        // An end or lose screen over a level that is up already (one came late): it is answered
        // first, as the player cannot shoot through it.
        switch (screen->GetScreenType()) {
            case ScreenType::End:
            case ScreenType::BonusEnd:
            case ScreenType::ChallengeEnd:
            case ScreenType::Dead:
            case ScreenType::Restart:
                Say(fmt::format("screen {} over level {}", ScreenTypeName(screen->GetScreenType()), levelNumber_));
                phase_ = Phase::LevelOver;
                waitFrames_ = kFramesBeforeTap;
                return;
            default: break;
        }
    }
    // Once per run, when the skip button is offered after a restart, the player takes it.
    if (const UiManager* ui = UiManager::Instance(); ui && skips_ == 0 && ui->skipButton &&
                                                       ui->CurrentScreen() && ui->CurrentScreen()->GetScreenType() == ScreenType::Menu) {
        if (TapButton(ui->skipButton.Get(), "skip video")) {
            ++skips_;
            // A skip normally ends the level, so the player goes to answer what follows. If the
            // level is still waiting for its shot, the Menu case of Answer returns to Aiming.
            phase_ = Phase::LevelOver;
            waitFrames_ = kFramesBetweenLevels;
            return;
        }
    }
    if (sceneBuildsLevels_ && (TryChallenge() || TryGiveUpChallenge())) return;
    if (!shoots_) return;
    Level* level = level_.Get();
    Ball* ball = level ? level->CurrentBall() : nullptr;
    if (!ball || !level->IsShotAvailable()) return;
    const auto& stages = level->CurrentStages();
    const int index = level->StageIndex();
    // The index can lie outside the list and an entry can be empty, so all three cases end the
    // frame before the stage is used.
    if (index < 0 || index >= static_cast<int>(stages.size()) || !stages[static_cast<size_t>(index)]) return;
    const Stage* stage = stages[static_cast<size_t>(index)].Get();
    // A shot that knocked a marked opponent down is the one to play again on a replay.
    if (const auto* humans = dynamic_cast<const HumanShootChallenge*>(stage)) {
        // Fewer opponents than at the last look, on the level and stage of the last shot, means
        // that shot hit, so its attempt is taken back. The count is renewed right after, so one
        // fall is not rewarded twice.
        if (std::get<0>(lastShot_) == levelKey_ && std::get<1>(lastShot_) == index && humans->CurrentHumansCount() < humansStanding_)
            --attempts_[lastShot_];
        humansStanding_ = humans->CurrentHumansCount();
    }
    // Counts drags at this stage whatever they aimed at. It limits the tries at a key and sets the
    // length of the hold, while the per-aim count further down picks the drag.
    const int stageTries = attempts_[{levelKey_, index, kAllAims}];
    const AimPoint aim = AimFor(*stage, stageTries);
    if (!aim.found) return;
    if (holdFrames_ < 0) {
        const auto won = wonHolds_.find({levelKey_, index});
        // A stage won before uses its winning hold, another one a hold from the number of tries.
        // It is chosen once per shot and kept in lastHold_ for the handler that records a win. A
        // hold of 0 fires in this same frame.
        holdFrames_ = won != wonHolds_.end() ? won->second : ScriptedPlayer::HoldFrames(stageTries);
        lastHold_ = holdFrames_;
    }
    if (holdFrames_ > 0) {
        --holdFrames_;
        return;
    }
    holdFrames_ = -1;
    ++attempts_[{levelKey_, index, kAllAims}];
    // Set before the drag begins, since the handlers for a win or a hit look here to learn which
    // attempt succeeded.
    lastShot_ = {levelKey_, index, aim.which};
    int& attempt = attempts_[lastShot_];
    ++attempt;
    ++shots_;
    ScriptedPlayer::Drag drag;
    // Once per run, on a stage a loss there can be revived from, the thumb slips: the ball goes
    // wide, the lose screen comes, and the player revives.
    // Once per run, on the first stage of a game level from the fourth level on, it slips too:
    // a loss there brings the restart screen.
    const bool slipEarly = sceneBuildsLevels_ && !slippedEarly_ && index == 0 && levelNumber_ >= kFirstEarlySlipLevel &&
                           levelType_ == LevelType::Game;
    if (slipEarly) slippedEarly_ = true;
    // The second half repeats on later stages until a revive has happened; the early slip is spent
    // at once by its flag.
    if (slipEarly || (sceneBuildsLevels_ && revives_ == 0 && index >= kFirstRevivableStage && levelType_ == LevelType::Game)) {
        const float width = static_cast<float>(engine::ui::Screen::Width());
        const float height = static_cast<float>(engine::ui::Screen::Height());
        // Starts low in the middle and goes almost level to the left edge: on a 540x960 screen
        // from (270, 240) to (27, 288).
        drag = {{width * 0.5f, height * 0.25f}, {width * 0.05f, height * 0.3f}};
        --attempt;  // the miss does not use up a drag of the search
        // The count was just lowered, so 1 is added to print the number this shot had.
        Say(fmt::format("level {} stage {} shot {}: the thumb slips", levelNumber_, index, attempt + 1));
    } else {
        const glm::vec3 from = ball->GetTransform().Position();
        // May be null; the search then gets a null curve and has only the ball's position and the
        // aim point to go by.
        const BezieControll* area = LiveShotArea();
        const BezieCurve* curve = area ? &area->StartBezieCurve() : nullptr;
        const auto search = aim.what == std::string_view("goal") ? ScriptedPlayer::Search(from, aim.point, curve)
                                                                 : ScriptedPlayer::SearchAt(from, aim.point, curve);
        // Attempt 1 takes the first drag and later attempts go down the list, then round again:
        // with 5 drags, attempt 6 is back at the first. The search must return at least one drag
        // for the remainder to be defined.
        drag = search[static_cast<size_t>(attempt - 1) % search.size()];
        Say(fmt::format("level {} stage {} shot {} at the {}: drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", levelNumber_, index,
                        attempt, aim.what, drag.from.x, drag.from.y, drag.to.x, drag.to.y));
    }
    player_->Begin(drag);
    phase_ = Phase::Dragging;
}

// Picks what to shoot at and gives it a number that keeps its attempts apart from other aims on
// the stage. An empty result makes Aim skip the shot for this frame and ask again in the next.
Autoplay::AimPoint Autoplay::AimFor(const Stage& stage, int attempt) const {
    if (const auto* targets = dynamic_cast<const AimShootChallenge*>(&stage)) {
        // Targets are taken in list order, and the number already hit is the index of the next:
        // with 3 of 5 left it is 2. With none left it is 5, outside the list, and nothing is
        // found.
        const int next = targets->TargetsCount() - targets->CurrentTargetsCount();
        if (next >= 0 && next < static_cast<int>(targets->targetList.size()))
            if (const TargetCircle* target = targets->targetList[static_cast<size_t>(next)].Get())
                return {target->GetTransform().Position(), "target", next, true};
        return {};
    }
    if (const auto* humans = dynamic_cast<const HumanShootChallenge*>(&stage)) {
        // A marked opponent still standing carries its arrow.
        const auto& arrows = humans->Arrows();
        for (size_t i = 0; i < arrows.size(); ++i)
            if (const Arrow* arrow = arrows[i].Get(); arrow && arrow->GetGameObject().ActiveSelf()) {
                const engine::Transform* opponent = arrow->GetTransform().Parent();
                // The arrow hangs on its opponent, so the parent gives the body's position; an
                // arrow without a parent is aimed at itself.
                return {opponent ? opponent->Position() : arrow->GetTransform().Position(), "opponent", static_cast<int>(i), true};
            }
        return {};
    }
    const FootballGoal* goal = stage.FootballGoals().empty() ? nullptr : stage.FootballGoals().front().Get();
    // The first two drags on a stage, tries 0 and 1, go for a key that is still showing. From the
    // third on, the goal is the aim even if the key is still there.
    if (const GameKey* key = stage.CurrentGameKey(); key && attempt < kKeyTries && key->GetGameObject().ActiveInHierarchy())
        return {key->GetTransform().Position(), "key", kKeyAim, true};
    if (!goal) return {};
    return {goal->GetTransform().Position(), "goal", -1, true};
}

const BezieControll* Autoplay::LiveShotArea() {
    // The area found last is kept as long as its handle still gives an object. Once it does not,
    // the loaded scenes are searched again.
    if (const BezieControll* area = shotArea_.Get()) return area;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (BezieControll* area = root->GetComponentInChildren<BezieControll>(true)) {
                shotArea_ = area;
                return area;
            }
        }
    }
    return nullptr;
}

// True means that this frame is spent on the menu, either looking at it or tapping the challenge
// button, and no shot may follow.
bool Autoplay::TryChallenge() {
    UiManager* ui = UiManager::Instance();
    auto* menu = ui ? dynamic_cast<MenuScreen*>(ui->CurrentScreen()) : nullptr;
    // A menu that was not there at the last look starts the looking time again.
    if (menu != seenMenu_.Get()) {
        seenMenu_ = menu;
        menuFrames_ = 0;
    }
    // Once after each won level: a challenge, won or not, is followed by a level of the run.
    if (!menu || challengeTapped_ || levelType_ == LevelType::Challenge) return false;
    engine::ui::Button* button = menu->challengeButton.Get();
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return false;
    // A player looks at a menu that has just come in before tapping on it (and does not shoot
    // meanwhile).
    if (++menuFrames_ < kFramesBeforeTap) return true;
    // A tap that fails lets the shot go ahead, and since menuFrames_ stays past its limit the next
    // frame may try again at once.
    if (!TapButton(button, "challenge")) return false;
    challengeTapped_ = true;
    waitFrames_ = kFramesBeforeTap;
    return true;
}

bool Autoplay::TryGiveUpChallenge() {
    if (levelType_ != LevelType::Challenge || challengeLosses_ < kChallengeTries) return false;
    UiManager* ui = UiManager::Instance();
    auto* game = ui ? dynamic_cast<GameScreen*>(ui->CurrentScreen()) : nullptr;
    // Copied before the tap: closing the challenge can create the next level at once, and
    // OnLevelCreated then sets the member to 0.
    const int losses = challengeLosses_;
    if (!game || !TapButton(game->backChallegeButton.Get(), "close the challenge")) return false;
    Say(fmt::format("challenge given up after {} losses", losses));
    challengeLosses_ = 0;
    return true;
}

bool Autoplay::TapFirstButton(engine::GameObject& root) {
    for (auto* button : root.GetComponentsInChildren<engine::ui::Button>()) {
        if (TapButton(button)) return true;
    }
    return false;
}

// Returns false without printing when the button is missing, hidden or not interactable, so
// callers can simply go on to their next choice. "the tap missed" appears only for a button that
// looked ready.
bool Autoplay::TapButton(engine::ui::Button* button, const std::string& what) {
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    // Said first: what the tap sets off prints after it.
    Say(fmt::format("tap {}{}", button->GetGameObject().Name(), what.empty() ? "" : " (" + what + ")"));
    if (player_->Tap(button->GetGameObject())) return true;
    Say("the tap missed");
    return false;
}

// Makes at most one move per answer: a key on the first chest still enabled, or, with the keys
// used up, the leave button. The number in the message counts up as keys run out: with 3 keys a
// turn and 2 left, it is key 2.
bool Autoplay::AnswerKeyChest(GameKeyPopup& chest) {
    if (chest.KeysCount() > 0) {
        if (!chest.IsMixEnded()) return true;  // the chests are still being shuffled
        for (auto& reward : chest.rewardButtons) {
            if (!reward || !reward->IsEnabled()) continue;
            if (TapButton(reward->button.Get(), fmt::format("key {} of 3", GameKeyPopup::kKeysPerTurn - chest.KeysCount() + 1))) return true;
        }
        return true;
    }
    // The leave button shows once every coin has landed.
    TapButton(chest.nextButton.Get(), "leave");
    return true;
}

// Deals with the last popup in the list, the one on top, and returns true if there was any,
// whether or not a tap landed. Key chests have their own handling and skip the counting of taps
// and waits.
bool Autoplay::AnswerPopup() {
    if (PopupManager* popups = PopupManager::Instance()) {
        const auto open = popups->ActivePopups();
        if (!open.empty()) {
            if (auto* chest = dynamic_cast<GameKeyPopup*>(open.back())) {
                AnswerKeyChest(*chest);
                return true;
            }
            // The count is trusted only if it belongs to this popup. After 8 tap attempts this
            // answer presses the back key and raises the count to 9, so the next one hides the
            // popup.
            if (answeredPopup_.Get() == open.back() && popupTaps_ >= kTapsBeforeBackKey) {
                // Its buttons lead nowhere (an unlock that keeps failing): the back key, then
                // closing it, as a player would give up on it.
                if (popupTaps_++ == kTapsBeforeBackKey) {
                    Say("back key");
                    engine::BackKey::Press();
                } else {
                    Say(fmt::format("popup {} stays open; closing it", PopupTypeName(open.back()->GetPopupType())));
                    open.back()->Hide();
                }
                return true;
            }
            if (TapPopupButton(*open.back())) {
                popupWaits_ = 0;
            } else if (++popupWaits_ > kPopupPatience) {
                popupWaits_ = 0;
                Say(fmt::format("popup {} has no button to tap; closing it", PopupTypeName(open.back()->GetPopupType())));
                // Reached at the 41st answer without a tap, so a popup that offers no button
                // cannot stop the run for good.
                open.back()->Hide();
            }
            return true;
        }
    }
    return false;
}

// Runs in the LevelOver phase and makes one move about every 20 frames. It does not leave the
// phase after a tap: a new level, a revive or the menu does that, so a missed tap is simply tried
// again.
void Autoplay::Answer() {
    if (TouchManager::IsInputDisabled()) return;  // a show or hide is under way
    if (--waitFrames_ > 0) return;
    waitFrames_ = kFramesBeforeTap;

    // A popup first: it is on top.
    if (AnswerPopup()) return;
    UiManager* ui = UiManager::Instance();
    BaseScreen* screen = ui ? ui->CurrentScreen() : nullptr;
    if (!screen || screen->IsHiding() || !manager_) return;
    // Every other reward screen the player watches the video for the multiplier.
    const bool wantsMultiplier = (levelsWon_ % 2) == 1;
    switch (screen->GetScreenType()) {
        case ScreenType::End:
            if (auto* end = dynamic_cast<EndScreen*>(screen)) TapButton(end->nextLevelButton.Get(), "next level");
            return;
        case ScreenType::BonusEnd:
            if (auto* end = dynamic_cast<BonusEndScreen*>(screen)) {
                if (wantsMultiplier && TapButton(end->adsX5Button.Get(), "multiplier video")) return;
                TapButton(end->nextLevelButton.Get(), "next level");
            }
            return;
        case ScreenType::ChallengeEnd:
            if (auto* end = dynamic_cast<ChallengeEndScreen*>(screen)) {
                if (wantsMultiplier && TapButton(end->claimX5Button.Get(), "multiplier video")) return;
                if (TapButton(end->claimButton.Get(), "claim")) return;
                // A skin prize: its own button takes the skin and goes on.
                TapButton(end->nextLevelButton.Get(), "take the skin");
            }
            return;
        case ScreenType::Dead:
            if (auto* dead = dynamic_cast<DeadScreen*>(screen)) {
                // The first loss of this kind takes the revive video, through whichever of the two
                // buttons is ready. After one revive, or when neither can be tapped, the level is
                // restarted.
                if (revives_ == 0) {
                    if (TapButton(dead->continueButton.Get(), "revive video")) return;
                    if (TapButton(dead->continueCircleButton.Get(), "revive video")) return;
                }
                TapButton(dead->restartButton.Get(), "restart");
            }
            return;
        case ScreenType::Restart:
            if (auto* restart = dynamic_cast<RestartScreen*>(screen)) TapButton(restart->restartButton.Get(), "restart");
            return;
        case ScreenType::Menu:
            // A skip video that did not pay leaves the level waiting for its shot.
            if (level_ && level_->CurrentBall() && level_->IsShotAvailable()) phase_ = Phase::Aiming;
            return;
        default: return;
    }
}

// Meant to be called once a frame, as the pauses are counted in calls.
void Autoplay::Tick() {
    SaySounds();
    switch (phase_) {
        case Phase::WaitingForGame:
            if (AnswerConsent()) return;
            // Here waitFrames_ counts up to its limit, while the other phases count it down from
            // theirs.
            if (++waitFrames_ < kFramesBeforeFirstLevel) return;
            if (!SetUpRig()) {
                // The count starts over, so the next setup attempt comes after another 30 frames.
                waitFrames_ = 0;
                return;
            }
            if (!profileSaid_) SayProfile("at the start");
            profileSaid_ = true;
            if (sceneBuildsLevels_) {
                // The scene built its first level before the rig was up.
                if (manager_->CurrentStagesCount() > 0) OnLevelCreated();
                else phase_ = Phase::LevelOver;
            } else {
                phase_ = Phase::Starting;
            }
            return;
        case Phase::Starting: StartLevel(); return;
        case Phase::Aiming: Aim(); return;
        case Phase::Dragging:
            // Step moves the drag on by one frame and returns true when it is finished. Aim then
            // waits for the level to offer the next shot.
            if (player_->Step()) phase_ = Phase::Aiming;
            return;
        case Phase::LevelOver:
            if (!sceneBuildsLevels_) {
                // There are no screens to answer in this mode, so the pause alone leads to the
                // next level.
                if (--waitFrames_ <= 0) phase_ = Phase::Starting;
                return;
            }
            Answer();
            return;
    }
}

}  // namespace app
