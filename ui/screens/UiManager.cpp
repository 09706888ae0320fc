/*
 * Switches full screens in answer to gameplay, popup and screen events, and keeps the HUD bars,
 * skip button and promos in step. Awake subscribes the handlers and builds the bars; Start shows
 * the menu. Handlers go through HideCurrentAndShow, which hides the current screen and then builds
 * the next from its template, while After delays a switch. StartCoinAnimation flies a reward to
 * the wallet as a coroutine; its shared CoinFlight record lets coins, routine and teardown settle
 * one reward without paying a share twice.
 */
#include "ui/screens/UiManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "framework/ads/IAds.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "ui/core/TouchManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/ChallengeWelcomePopup.h"
#include "ui/popups/PopupManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "gameplay/PoolManager.h"
#include "ui/screens/CoinAnimation.h"
#include "ui/screens/CoinShares.h"
#include "ui/hud/CoinBar.h"
#include "ui/hud/KeyBar.h"
#include "ui/hud/StagesBar.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/DebugScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/RestartScreen.h"
#include "ui/screens/EndScreenInfo.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/IShop.h"
#include "services/crosspromo/BannersManager.h"
#include "ui/popups/BuyHumanPopupInfo.h"
#include "ui/shop/ShopWindow.h"
#include "ui/shop/ShopWindowInfo.h"

#include <algorithm>

namespace {
// The restart screen shows the skip button from this many completed levels on.
constexpr int kLevelsForSkipAfterRestart = 3;
// The goods item that following the publisher's page gives.
constexpr const char* kInstagramCharacterId = "vantreo_boy_skin_id";
const std::string_view kLevelTypeNames[] = {"None", "Game", "Bonus", "Challenge"};
const std::string_view kChallengeTypeNames[] = {"None", "UsualSequence", "HumanShoot", "AimShoot"};
}  // namespace

void LevelStageBarInfo::Fields(engine::FieldVisitor& v) {
    v.Field("levelType", levelType, kLevelTypeNames);
    v.Field("challengeType", challengeType, kChallengeTypeNames);
    v.Field("stagesBar", stagesBar);
}

// The container is held by raw pointer, so its alive token is kept beside it and checked before
// each use. The ad service is optional, and OnSkipClicked handles a null one.
void UiManager::Inject(engine::Container& container) {
    container_ = &container;
    containerAlive_ = container.AliveToken();
    m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void UiManager::Awake() {
    instance_ = this;
    subscriptions_.push_back(LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>& stages) { OnLevelCreated(stages); }));
    subscriptions_.push_back(Level::OnLevelLosed.Subscribe([this] { OnLevelLosed(); }));
    subscriptions_.push_back(Level::OnGameStart.Subscribe([this] { HideCurrentAndShow(ScreenType::Game); }));
    subscriptions_.push_back(Level::OnMenuAimingStopped.Subscribe([this] { HideCurrentAndShow(ScreenType::Menu); }));
    subscriptions_.push_back(Level::OnMenuAimingStopped.Subscribe([this] {
        HideKeyBar();
        NeedHideCoinBar();
    }));
    // A restarted challenge goes straight back into play. Other levels return to the menu, where
    // the skip button may appear.
    subscriptions_.push_back(DeadScreen::OnRestart.Subscribe([this] {
        const LevelManager* levels = LevelManager::Instance();
        if (levels && levels->CurrentLevelType() == LevelType::Challenge) OnChallengeStart();
        else OnRestartNew();
    }));
    subscriptions_.push_back(ChallengeWelcomePopup::OnChallengeStart.Subscribe([this] { OnChallengeStart(); }));
    subscriptions_.push_back(DeadScreen::OnReborn.Subscribe([this] {
        HideKeyBar();
        HideCurrentAndShow(ScreenType::Game);
    }));
    subscriptions_.push_back(EndScreen::OnNextLevel.Subscribe([this] { OnNextLevel(); }));
    subscriptions_.push_back(RestartScreen::OnRestartNew.Subscribe([this] { OnRestartNew(); }));
    subscriptions_.push_back(GameScreen::OnChallengeClose.Subscribe([this] { OnChallengeClose(); }));
    // The bars are set after the switch, because HideCurrentAndShow shows or hides the coin bar by
    // its own list and would otherwise override the choice made here.
    subscriptions_.push_back(TouchManager::OnDebug.Subscribe([this] {
        HideCurrentAndShow(ScreenType::Debug);
        ShowKeyBar();
        NeedShowCoinBar();
    }));
    subscriptions_.push_back(DebugScreen::OnSetLevel.Subscribe([this](int) { HideCurrentAndShow(ScreenType::Menu); }));
    subscriptions_.push_back(DebugScreen::OnClose.Subscribe([this] {
        HideCurrentAndShow(ScreenType::Menu);
        HideKeyBar();
        NeedHideCoinBar();
    }));
    subscriptions_.push_back(MenuScreen::OnOpenShop.Subscribe([this] { OnOpenShop(); }));
    subscriptions_.push_back(Ui::Screens::Shop::ShopWindow::OnBackClicked.Subscribe([this] { OnShopBackClicked(); }));
    subscriptions_.push_back(PopupManager::OnPopupShow.Subscribe([this] { OnPopupShow(); }));
    subscriptions_.push_back(BasePopup::OnPopupHide.Subscribe([this] { OnPopupHide(); }));
    CreateBars();
}

// Builds the key and coin bars under their own anchors, or under this object when an anchor is
// unset. Both are optional: on failure the member stays null, and the show and hide methods check
// for that.
void UiManager::CreateBars() {
    auto make = [this](engine::ResourceRef<engine::GameObject>& ref, engine::Transform* parent, const char* what) -> engine::GameObject* {
        // An empty path means that no bar was configured, which is not an error. A path that fails
        // to load is logged.
        if (ref.Path().empty()) return nullptr;
        const engine::GameObject* prototype = ref.Get();
        if (!prototype) {
            engine::Log::Error("UiManager: {} template '{}' cannot be loaded; the HUD shows none", what, ref.Path());
            return nullptr;
        }
        // The container builds the object while it is alive, so that injection can reach the new
        // parts; otherwise a plain instantiate is used. ShowFromTemplate makes the same choice.
        engine::GameObject* made = container_ && !containerAlive_.expired() ? container_->InstantiatePrototype(*prototype, parent)
                                                                            : engine::Instantiate(*prototype, parent);
        if (!made) engine::Log::Error("UiManager: {} template '{}' could not be made", what, ref.Path());
        return made;
    };
    engine::Transform* parent = &GetTransform();
    if (engine::GameObject* made = make(keyBarPrefab, keyBarTransform ? keyBarTransform.Get() : parent, "key bar")) {
        keyBar_ = made->GetComponent<KeyBar>();
        if (!keyBar_) {
            engine::Log::Error("UiManager: key bar template '{}' has no KeyBar", keyBarPrefab.Path());
            // An object without the expected component could not be driven by the manager, so it
            // is not left in the scene.
            engine::Lifecycle::Destroy(*made);
        }
    }
    if (engine::GameObject* made = make(coinBarPrefab, coinBarTransform ? coinBarTransform.Get() : parent, "coin bar")) {
        coinBar_ = made->GetComponent<CoinBar>();
        if (!coinBar_) {
            engine::Log::Error("UiManager: coin bar template '{}' has no CoinBar", coinBarPrefab.Path());
            engine::Lifecycle::Destroy(*made);
        }
    }
}

void UiManager::NeedShowCoinBar() {
    if (coinBar_) coinBar_->Show();
}

void UiManager::NeedHideCoinBar() {
    if (coinBar_) coinBar_->Hide();
}

// Applies the rule of HideCurrentAndShow again for the screen now up. With no live screen it falls
// back to requested_, the type of the last accepted switch. It only ever shows the bar and never
// hides it.
void UiManager::RestoreCoinBar() {
    const BaseScreen* current = currentScreen_.Get();
    const ScreenType type = current ? current->GetScreenType() : requested_;
    if (std::find(needShowCoinsScreenTypes.begin(), needShowCoinsScreenTypes.end(), type) != needShowCoinsScreenTypes.end()) {
        NeedShowCoinBar();
    }
}

void UiManager::ShowKeyBar() {
    if (keyBar_) keyBar_->Show();
}

void UiManager::HideKeyBar() {
    if (keyBar_) keyBar_->Hide();
}

// Picks the first entry for the level type. The challenge kind is compared for challenge levels
// only, so for a bonus level an entry's challengeType is ignored.
void UiManager::ShowStageBar(LevelType levelType, ChallengeType challengeType) {
    const LevelStageBarInfo* entry = nullptr;
    for (const auto& info : levelStageBarInfos) {
        if (info.levelType != levelType) continue;
        if (levelType == LevelType::Challenge && info.challengeType != challengeType) continue;
        entry = &info;
        break;
    }
    // The old bar is hidden before the entry is checked, so a level type without a configured bar
    // doesn't keep showing the previous one.
    if (currentBar_) currentBar_->Hide(false);
    if (!entry || !entry->stagesBar) return;
    currentBar_ = entry->stagesBar;
    currentBar_->SubscribeOnEvents();
    currentBar_->Show();
}

void UiManager::HideAndForgetStageBar() {
    if (currentBar_) currentBar_->Hide(false);
    currentBar_.Reset();
}

void UiManager::OnPopupShow() {
    // The need is recorded before the bar is forgotten on the next line, since afterwards
    // currentBar_ can no longer tell whether one was up.
    if (!isNeedStageBar_ && currentBar_) isNeedStageBar_ = true;
    HideAndForgetStageBar();
}

// The bar is looked up afresh from the current level, because OnPopupShow dropped the reference.
// Challenge levels are left without it here.
void UiManager::OnPopupHide() {
    if (!isNeedStageBar_) return;
    const LevelManager* levels = LevelManager::Instance();
    if (!levels || levels->CurrentLevelType() == LevelType::Challenge) return;
    ShowStageBar(levels->CurrentLevelType(), ChallengeType::None);
}

void UiManager::Start() {
    SetSkipButtonVisible(false);
    if (skipButton) skipClick_ = skipButton->OnClick.Subscribe([this] { OnSkipClicked(); });
    if (instagramButton) instagramClick_ = instagramButton->OnClick.Subscribe([this] { OnInstagramClicked(); });
    if (auto* banners = Managers::BannersManager::Instance()) {
        // Init comes before the other banner calls. Both banners start hidden and appear when
        // their screens ask for them.
        banners->Init();
        banners->HideMainScreenBanner();
        banners->HideRestartScreenBanner();
    }
    if (instagramPromote) instagramPromote->SetActive(false);
    HideCurrentAndShow(ScreenType::Menu);
}

void UiManager::OnApplicationQuit() { PayFlyingCoins(); }

// Flying coins are paid first, while the flight records can still be reached. Killing the tweens
// also drops pending After callbacks, among them the one that would give input back, so input is
// released here explicitly.
void UiManager::OnDestroy() {
    PayFlyingCoins();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    TouchManager::EnableInput(static_cast<const void*>(this));
    subscriptions_.clear();
    skipClick_ = {};
    instagramClick_ = {};
    // Cleared only if it still points here, so that a newer manager that has taken over keeps its
    // registration.
    if (instance_.Get() == this) instance_.Reset();
}

// Stores the bare pointer, so the caller must keep the prototype alive as long as this manager may
// build screens from it.
void UiManager::AddScreenTemplate(const engine::GameObject* prototype) {
    if (prototype) extraTemplates_.push_back(prototype);
}

// Collects the usable templates afresh on each call, skipping those that fail to load or lack a
// screen at the root. Configured templates come before added ones, and FindTemplate takes the
// first match, so an added template cannot replace a configured one of the same type.
std::vector<UiManager::Template> UiManager::Templates() const {
    std::vector<Template> out;
    for (const auto& ref : screenTemplates) {
        const engine::GameObject* prototype = ref.Get();
        if (!prototype) {
            engine::Log::Error("UiManager: screen template '{}' cannot be loaded; skipped", ref.Path());
            continue;
        }
        const BaseScreen* screen = prototype->GetComponent<BaseScreen>();
        if (!screen) {
            engine::Log::Error("UiManager: screen template '{}' has no screen component at its root; skipped", ref.Path());
            continue;
        }
        out.push_back({prototype, screen, ref.Path()});
    }
    for (const auto* prototype : extraTemplates_) {
        if (const BaseScreen* screen = prototype->GetComponent<BaseScreen>()) out.push_back({prototype, screen, prototype->Name()});
    }
    return out;
}

// The result points into the caller's vector and is valid only while that vector lives unchanged.
const UiManager::Template* UiManager::FindTemplate(ScreenType type, std::vector<Template>& all) const {
    auto it = std::find_if(all.begin(), all.end(), [&](const Template& t) { return t.screen->GetScreenType() == type; });
    return it == all.end() ? nullptr : &*it;
}

// Returns true when a switch was accepted, not when the new screen is up: the current screen may
// still have to finish hiding. Returns false when the current screen already has this type or no
// template fits.
bool UiManager::HideCurrentAndShow(ScreenType type, std::any screenInfo) {
    BaseScreen* current = currentScreen_.Get();
    if (current && current->GetScreenType() == type) return false;
    // Every accepted return to the menu allows the challenge tutorial again; GameScreen clears the
    // flag once it has shown it.
    if (type == ScreenType::Menu) isChallengeTutorialAvailable_ = true;
    if (std::find(needShowCoinsScreenTypes.begin(), needShowCoinsScreenTypes.end(), type) != needShowCoinsScreenTypes.end()) {
        NeedShowCoinBar();
    } else {
        NeedHideCoinBar();
    }

    auto templates = Templates();
    const Template* found = FindTemplate(type, templates);
    if (!found) {
        engine::Log::Error("UiManager: no usable screen template for {}; staying on {}", ScreenTypeName(type),
                           current ? ScreenTypeName(current->GetScreenType()) : std::string_view("no screen"));
        return false;
    }
    requested_ = type;
    // Each switch takes a new serial, and its continuation runs only if that is still the latest.
    // If a switch to End takes 7 and one to Menu takes 8 while the old screen is hiding, the first
    // continuation sees 8, steps aside, and only the menu is built.
    const uint64_t serial = ++switchSerial_;
    engine::Ref<UiManager> self(this);
    const engine::GameObject* prototype = found->prototype;
    // Templates stay loaded in the resource cache, so the prototype outlives the hide.
    auto continuation = [self, serial, type, prototype, info = std::move(screenInfo)]() mutable {
        if (!self || serial != self->switchSerial_) return;  // a later switch took over
        self->ShowFromTemplate(type, *prototype, std::move(info));
    };
    // A screen already hiding runs this after its earlier continuations, which step aside.
    if (current) current->Hide(std::move(continuation));
    else continuation();
    return true;
}

// Second half of a switch, run once the old screen is hidden. If the object cannot be made or has
// no screen component, currentScreen_ is reset, so a later request for any type is not turned away
// as already showing.
void UiManager::ShowFromTemplate(ScreenType type, const engine::GameObject& prototype, std::any screenInfo) {
    engine::Transform* parent = screenTransform.Get();
    engine::GameObject* instance = container_ && !containerAlive_.expired()
                                       ? container_->InstantiatePrototype(prototype, parent)
                                       : engine::Instantiate(prototype, parent);
    BaseScreen* screen = instance ? instance->GetComponent<BaseScreen>() : nullptr;
    if (!screen) {
        if (instance) engine::Lifecycle::Destroy(*instance);
        engine::Log::Error("UiManager: the {} screen could not be made", ScreenTypeName(type));
        currentScreen_.Reset();
        return;
    }
    // Set before Show, so that code called during Show already finds the new screen as current.
    // OnScreenShown is raised last, after the screen has received its data.
    currentScreen_ = screen;
    screen->Show(std::move(screenInfo));
    OnScreenShown.Raise(type);
}

void UiManager::OnNextLevel() {
    HideKeyBar();
    HideCurrentAndShow(ScreenType::Menu);
    SetSkipButtonVisible(false);
    isNeedSkip_ = false;
}

void UiManager::OnRestartNew() {
    HideKeyBar();
    HideCurrentAndShow(ScreenType::Menu);
    ShowSkipButtonAfterRestart();
}

// The bars are hidden after the switch, which overrides the coin bar setting that
// HideCurrentAndShow made for the game screen.
void UiManager::OnChallengeStart() {
    HideCurrentAndShow(ScreenType::Game);
    SetSkipButtonVisible(false);
    NeedHideCoinBar();
    HideKeyBar();
}

void UiManager::OnChallengeClose() { HideCurrentAndShow(ScreenType::Menu); }

void UiManager::OnOpenShop() {
    // Neither the level's stage bar nor the skip video belongs over the shop.
    HideAndForgetStageBar();
    SetSkipButtonVisible(false);
    HideCurrentAndShow(ScreenType::Shop, ShopWindowInfo{true});
}

void UiManager::OnShopBackClicked() {
    if (const LevelManager* levels = LevelManager::Instance()) ShowStageBar(levels->CurrentLevelType(), ChallengeType::None);
    // OnOpenShop hides the button but leaves isNeedSkip_ alone, which is how the button comes back
    // when the shop closes.
    if (isNeedSkip_) SetSkipButtonVisible(true);
    HideCurrentAndShow(ScreenType::Menu);
}

// Runs the action after a delay, with negative delays treated as zero. The sequence is targeted at
// this manager so that OnDestroy kills it, and the Ref guards the call as well. Because of that,
// callers can capture a raw this in the action.
void UiManager::After(float seconds, std::function<void()> then) {
    engine::Ref<UiManager> self(this);
    engine::Sequence wait = engine::TweenManager::CreateSequence();
    wait.AppendInterval(std::max(0.f, seconds)).AppendCallback([self, then = std::move(then)] {
        if (self) then();
    });
    wait.SetUpdate(true);
    wait.SetTarget(self);
}

// Falls back to the stored preference when the statistics manager does not exist, and to 0 when
// nothing is stored.
int UiManager::LastCompletedLevel() const {
    const StatisticsManager* statistics = StatisticsManager::Instance();
    return statistics ? statistics->LastCompletedLevel() : engine::PlayerPrefs::GetInt("LastCompletedLevel", 0);
}

void UiManager::SetSkipButtonVisible(bool visible) {
    if (skipButton) skipButton->GetGameObject().SetActive(visible);
}

// With a threshold of 3, a last completed level of 2 leaves the button hidden and 3 shows it.
// isNeedSkip_ is set along with it so that a visit to the shop can restore the button.
void UiManager::ShowSkipButtonAfterRestart() {
    if (LastCompletedLevel() >= kLevelsForSkipAfterRestart) {
        SetSkipButtonVisible(true);
        isNeedSkip_ = true;
    }
}

void UiManager::OnSkipClicked() {
    if (!m_ads) {
        engine::Log::Warning("UiManager: no ad service; the skip video cannot be shown");
        return;
    }
    engine::Ref<UiManager> self(this);
    // The button is withdrawn only in the reward callback. Closing or failing does nothing, so the
    // player can try again.
    m_ads->TryShowRewardedVideo([] {},
                                [self] {
                                    if (!self) return;
                                    if (OnSkip.HasListeners()) {
                                        OnSkip.Raise();
                                        // A listener of OnSkip may destroy this manager, so self
                                        // is tested again after the event, both here and before
                                        // the button is touched.
                                        if (self) self->HideCurrentAndShow(ScreenType::Menu);
                                    }
                                    if (!self) return;
                                    self->SetSkipButtonVisible(false);
                                    self->isNeedSkip_ = false;
                                },
                                nullptr, [](const std::string&) {}, "skip");
}

// Wipes the loss streak and the skip offer at once, then opens the end screen after timeToShowEnd.
void UiManager::LevelCompleted(LevelType levelType, int coinsCount) {
    SetSkipButtonVisible(false);
    if (skipButton) skipButton->GetTransform().SetLocalScale(glm::vec3(1.f));
    loseLevelCount_ = 0;
    isNeedSkip_ = false;
    HideAndForgetStageBar();
    After(timeToShowEnd, [this, levelType, coinsCount] {
        ShowKeyBar();
        const LevelManager* levels = LevelManager::Instance();
        const bool special = levels && levels->IsSpecialLevel();
        // A bonus level wins over a special one when both hold: 40 coins on a bonus level give
        // {40, 5}, on a special level {40, 3}. The remaining levels get a factor of 0.
        if (levelType == LevelType::Bonus || special) {
            HideCurrentAndShow(ScreenType::BonusEnd, EndScreenInfo{coinsCount, levelType == LevelType::Bonus ? 5 : 3});
        } else if (levelType == LevelType::Challenge) {
            HideCurrentAndShow(ScreenType::ChallengeEnd, EndScreenInfo{coinsCount, 0});
        } else {
            HideCurrentAndShow(ScreenType::End, EndScreenInfo{coinsCount, 0});
        }
    });
}

void UiManager::OnLevelLosed() {
    SetSkipButtonVisible(false);
    ++loseLevelCount_;
    // The button grows once the streak of losses reaches the configured count, and stays so until
    // LevelCompleted resets both the streak and the scale.
    if (loseLevelCount_ >= levelsCountForSkipButtonSize && skipButton) {
        skipButton->GetTransform().SetLocalScale(glm::vec3(skipLevelScaleSize));
    }
    isNeedSkip_ = false;
    const LevelManager* levels = LevelManager::Instance();
    // A lost challenge skips the stage check below and always leads to the dead screen, after the
    // delay.
    if (levels && levels->CurrentLevelType() == LevelType::Challenge) {
        After(timeToShowDead, [this] {
            HideCurrentAndShow(ScreenType::Dead);
            ShowKeyBar();
        });
        return;
    }
    ShowKeyBar();
    const int minStageForRevive = Managers::RemoteConfigManager::Instance().CurrentConfig().MinStageForRevive;
    const int stage = levels ? levels->CurrentStageNumber() : 0;
    // With MinStageForRevive at 3 the limit is 2: stages 0 and 1 get the restart screen at once,
    // and stage 2 and up get the delayed dead screen. Without a level manager the stage counts as
    // 0.
    if (stage < minStageForRevive - 1) {
        OnRestart.Raise();
        HideCurrentAndShow(ScreenType::Restart);
        return;
    }
    After(timeToShowDead, [this] { HideCurrentAndShow(ScreenType::Dead); });
}

void UiManager::OnLevelCreated(const std::vector<Stage*>& stages) {
    const LevelManager* levels = LevelManager::Instance();
    if (levels) ShowStageBar(levels->CurrentLevelType(), levels->CurrentChallengeType());
    const bool special = levels && levels->IsSpecialLevel();
    // isHalloween_ remembers whether the previous level was special, so the intro plays on
    // entering a run of special levels and not again for each level within it.
    if (special && !isHalloween_ && !halloweenAnimations.empty()) {
        for (auto& animation : halloweenAnimations) {
            if (animation) animation->Show();
        }
        // Input is blocked while the intro plays and released by the delayed callback, or by
        // OnDestroy if the manager goes first. Both use this manager as the owner.
        TouchManager::DisableInput(static_cast<const void*>(this));
        After(timeToHideHalloweenAnimation, [this] {
            for (auto& animation : halloweenAnimations) {
                if (animation) animation->Hide();
            }
            TouchManager::EnableInput(static_cast<const void*>(this));
        });
    }
    isHalloween_ = special;
    OnUiForCreatedLevelCreated.Raise(stages);
}

// What one coin flight has paid so far; shared by its routine, its coins and the manager, so every
// share is paid exactly once, whoever gets there first. The profile is taken when the flight
// starts: at quit the statistics that hand it out may be gone before the flight's owner.
struct UiManager::CoinFlight {
    std::shared_ptr<Profile::IUserProfileModel> profile;
    // shares, paid and launched have one entry per share and use the same index. coins is filled
    // later and stays empty when nothing flies, so loops over it use its own size.
    std::vector<int> shares;
    std::vector<bool> paid;
    std::vector<bool> launched;
    std::vector<engine::Ref<CoinAnimation>> coins;
    // Only an identity for the input lock; it is never dereferenced here, so it may outlast the
    // manager.
    const void* lockOwner = nullptr;
    bool locked = false;

    // Credits one share. The paid mark is set before anything else, which makes repeated calls
    // harmless. It is also set when no profile can be found, so the loss is logged once and
    // AllPaid can still become true and end the routine.
    void Pay(size_t i) {
        if (i >= shares.size() || paid[i]) return;
        paid[i] = true;
        if (!profile) {
            const StatisticsManager* statistics = StatisticsManager::Instance();
            if (statistics) profile = statistics->UserProfileModel();
        }
        if (!profile) {
            engine::Log::Error("UiManager: no player profile; {} coins of a reward are lost", shares[i]);
            return;
        }
        profile->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(shares[i]));
    }
    void PayAll() {
        for (size_t i = 0; i < shares.size(); ++i) Pay(i);
    }
    bool AllPaid() const { return std::all_of(paid.begin(), paid.end(), [](bool p) { return p; }); }
    // Safe to call twice: the routine calls it after launching the coins, and the guard calls it
    // again at the end.
    void Release() {
        if (locked) TouchManager::EnableInput(lockOwner);
        locked = false;
    }
};

// Settles every flight still running, at quit or teardown. The list holds weak references, so
// finished flights are simply skipped. Coins that land later find their share already marked as
// paid.
void UiManager::PayFlyingCoins() {
    for (auto& weak : flights_) {
        if (auto flight = weak.lock()) flight->PayAll();
    }
    flights_.clear();
}

namespace {
// Ends with the routine, however it ends: what was not paid is paid, the lock goes, and coins
// that never took off go back.
struct CoinFlightGuard {
    std::shared_ptr<UiManager::CoinFlight> flight;
    // Runs on a normal end, on an early co_return and when the coroutine is destroyed while
    // suspended. Launched coins are skipped because their arrival callback returns them itself;
    // returning them here too would hand one object back twice.
    ~CoinFlightGuard() {
        flight->PayAll();
        flight->Release();
        for (size_t i = 0; i < flight->coins.size(); ++i) {
            auto& coin = flight->coins[i];
            if (!coin || flight->launched[i]) continue;
            if (PoolManager* pool = PoolManager::Instance()) pool->Push(&coin->GetGameObject());
            else engine::Lifecycle::Destroy(coin->GetGameObject());
        }
    }
};

// Without a transform, or when it has no RectTransform, the result is the middle of the screen: on
// a 1080 by 1920 screen that is (540, 960, 0).
glm::vec3 ScreenPositionOf(const engine::Ref<engine::Transform>& transform) {
    if (transform) {
        if (const auto* rect = transform->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
            return glm::vec3(rect->ScreenPosition(), 0.f);
        }
    }
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f, 0.f};
}
}  // namespace

// The settings and callbacks are taken by value because the coroutine outlives the call:
// references would dangle after the first co_await. The callback runs after the last coin has
// landed plus delayAfterAnimation, or at once when no coins fly.
engine::Routine UiManager::StartCoinAnimation(CoinAnimationInfo info, int reward, std::function<void()> callback,
                                              std::function<void(int)> onStartFly, const engine::GameObject* coinTemplate) {
    engine::Ref<UiManager> self(this);
    auto flight = std::make_shared<CoinFlight>();
    if (const StatisticsManager* statistics = StatisticsManager::Instance()) flight->profile = statistics->UserProfileModel();
    // Drops the records of finished flights, so the list doesn't grow with each reward.
    std::erase_if(flights_, [](const std::weak_ptr<CoinFlight>& f) { return f.expired(); });
    flights_.push_back(flight);
    flight->shares = CoinShares::Split(reward, info.animationsCoinsCount);
    flight->paid.assign(flight->shares.size(), false);
    flight->launched.assign(flight->shares.size(), false);
    flight->lockOwner = static_cast<const void*>(this);
    // Created before the first exit, so every way out below pays the rest and gives input back.
    CoinFlightGuard guard{flight};

    const engine::GameObject* prototype = coinTemplate ? coinTemplate : coinPrefab.Get();
    // A count of zero or less is an accepted way to ask for payment without a flight, so it isn't
    // logged. A missing or unsuitable template is logged, and the reward is paid all the same.
    if (info.animationsCoinsCount <= 0 || !prototype || !prototype->GetComponent<CoinAnimation>()) {
        if (info.animationsCoinsCount > 0) {
            engine::Log::Error("UiManager: no flying coin template; the {} coins are paid at once", reward);
        }
        flight->PayAll();
        if (callback) callback();
        co_return;
    }
    TouchManager::DisableInput(flight->lockOwner);
    flight->locked = true;
    const glm::vec3 start = ScreenPositionOf(info.coinTransform);
    for (size_t i = 0; i < flight->shares.size(); ++i) {
        CoinAnimation* coin = nullptr;
        // Coins come from the pool when there is one. A coin that cannot be made still gets an
        // empty entry, which keeps coins in step with shares.
        if (PoolManager* pool = PoolManager::Instance()) {
            coin = pool->Pop<CoinAnimation>(prototype, GetTransform().Position(), &GetTransform());
        } else if (engine::GameObject* made = engine::Instantiate(*prototype, &GetTransform())) {
            coin = made->GetComponent<CoinAnimation>();
        }
        flight->coins.emplace_back(coin);
        if (coin) coin->Initialize(start, &GetTransform(), info, flight->shares[i]);
    }
    co_await engine::Seconds{std::max(0.f, info.delayForStartFly)};
    // The manager may have gone during the delay. The guard then pays the shares and returns the
    // waiting coins.
    if (!self) co_return;

    // Coins fly to the coin bar if there is one, else to coinTarget, else they stay at their
    // starting point.
    const glm::vec3 target = coinBar_ ? coinBar_->CoinPosition() : coinTarget ? glm::vec3(coinTarget->ScreenPosition(), 0.f) : start;
    const size_t last = flight->shares.size() - 1;
    for (size_t i = 0; i < flight->shares.size(); ++i) {
        CoinAnimation* coin = flight->coins[i].Get();
        // Runs when a coin lands. It holds the flight by shared_ptr and the manager and coin by
        // Ref, so the share is paid even if either object has gone.
        auto arrived = [self, flight, i, last, callback, coinRef = engine::Ref<CoinAnimation>(coin), delay = info.delayAfterAnimation] {
            flight->Pay(i);
            OnCoinEndFlying.Raise();
            if (self && self->coinBar_) self->coinBar_->CoinCollected();
            // The last coin in the list, not the last to land, starts the closing delay. An empty
            // callback is replaced by one that does nothing, since After calls its action
            // unchecked and an empty std::function would throw.
            if (i == last && self) self->After(delay, callback ? callback : [] {});
            if (coinRef) {
                if (PoolManager* pool = PoolManager::Instance()) pool->Push(&coinRef->GetGameObject());
                else engine::Lifecycle::Destroy(coinRef->GetGameObject());
            }
        };
        // Marked before StartAnimation, because from here the arrival callback is responsible for
        // giving the coin back and the guard must leave it alone.
        flight->launched[i] = true;
        if (coin) coin->StartAnimation(target, onStartFly, std::move(arrived));
        else arrived();  // a coin that could not be made lands at once
    }
    // Input returns once all coins are launched, not once they have landed.
    flight->Release();
    auto allPaid = [flight] { return flight->AllPaid(); };
    // Keeps the routine, and with it the guard, alive until each share is paid. Ending sooner
    // would let the guard pay everything while coins are still in the air.
    co_await engine::Until{allPaid};
}

void UiManager::Fields(engine::FieldVisitor& v) {
    v.Field("screenTemplates", screenTemplates);
    v.Field("screenTransform", screenTransform);
    v.Field("skipButton", skipButton);
    v.Field("skipLevelScaleSize", skipLevelScaleSize);
    v.Field("levelsCountForSkipButtonSize", levelsCountForSkipButtonSize);
    v.Field("timeToShowDead", timeToShowDead);
    v.Field("timeToShowEnd", timeToShowEnd);
    v.Field("timeToHideHalloweenAnimation", timeToHideHalloweenAnimation);
    v.Field("halloweenAnimations", halloweenAnimations);
    v.Field("coinPrefab", coinPrefab);
    v.Field("coinTarget", coinTarget);
    // Listed by name in the editor data.
    std::vector<std::string> coinScreens;
    // The enum list is turned into names, offered to the visitor, and rebuilt from whatever names
    // come back, so the same code serves a visitor that reads and one that writes.
    for (ScreenType type : needShowCoinsScreenTypes) coinScreens.emplace_back(ScreenTypeName(type));
    v.Field("needShowCoinsScreenTypes", coinScreens);
    needShowCoinsScreenTypes.clear();
    for (const auto& name : coinScreens) {
        auto it = std::find(std::begin(kScreenTypeNames), std::end(kScreenTypeNames), name);
        if (it == std::end(kScreenTypeNames)) {
            engine::Log::Error("UiManager: unknown screen type '{}' in needShowCoinsScreenTypes; ignored", name);
            continue;
        }
        // The position in the name table is taken as the enum value: "End" is at index 3, which is
        // ScreenType::End. The table must therefore stay in enum order without gaps.
        needShowCoinsScreenTypes.push_back(static_cast<ScreenType>(it - std::begin(kScreenTypeNames)));
    }
    v.Field("keyBarPrefab", keyBarPrefab);
    v.Field("coinBarPrefab", coinBarPrefab);
    v.Field("keyBarTransform", keyBarTransform);
    v.Field("coinBarTransform", coinBarTransform);
    v.Field("levelStageBarInfos", levelStageBarInfos);
    v.Field("instagramPromote", instagramPromote);
    v.Field("instagramButton", instagramButton);
}

// Finds the promoted character among the shop's goods, or gives null without a shop or a match.
// The shop is opened just for the search and closed again; the shared_ptr keeps the found item
// alive after that.
std::shared_ptr<Shop::IShopItem> UiManager::InstagramCharacter() const {
    ServiceLocator* locator = ServiceLocator::Instance();
    std::shared_ptr<Shop::IShop> shop = locator && locator->Has<Shop::IShop>() ? locator->Get<Shop::IShop>() : nullptr;
    if (!shop) return nullptr;
    shop->Open();
    std::shared_ptr<Shop::IShopItem> found;
    for (const auto& item : shop->Goods()) {
        if (item && item->InventoryId() == kInstagramCharacterId) {
            found = item;
            break;
        }
    }
    shop->Close();
    return found;
}

void UiManager::ShowMainScreenCrossPromo() {
    auto* banners = Managers::BannersManager::Instance();
    // Both promos are hidden first, so that at most one of them is visible whichever branch
    // follows.
    if (instagramPromote) instagramPromote->SetActive(false);
    if (banners) banners->HideMainScreenBanner();

    const int nextLevel = LastCompletedLevel() + 1;
    const int minLevel = Managers::RemoteConfigManager::Instance().CurrentConfig().MinLevelsForInstagramPromote;
    // The character promo takes turns with the banner by level. With a minimum of 5, a last
    // completed level of 4 gives next level 5, odd and high enough, so the promo may show; next
    // level 6 is even and gets the banner.
    if (instagramPromote && nextLevel % 2 == 1 && nextLevel >= minLevel) {
        const StatisticsManager* statistics = StatisticsManager::Instance();
        const auto character = InstagramCharacter();
        // A character that cannot be found counts as owned, so the button is not shown for an item
        // that the popup could not offer. Without a profile the character counts as not owned.
        const bool owned = !character || (statistics && statistics->UserProfileModel() &&
                                          statistics->UserProfileModel()->HasItem(*character));
        if (!owned) {
            instagramPromote->SetActive(true);
            AnalyticsManager::LogEvent(AnalyticsKeys::EventName::BUTTON_SKIN_FOR_INSTAGRAM_SHOW);
            return;
        }
    }
    if (banners) banners->ShowMainScreenBanner();
}

void UiManager::HideMainScreenCrossPromo() {
    if (auto* banners = Managers::BannersManager::Instance()) banners->HideMainScreenBanner();
    if (instagramPromote) instagramPromote->SetActive(false);
}

void UiManager::ShowRestartScreenCrossPromo() {
    if (auto* banners = Managers::BannersManager::Instance()) banners->ShowRestartScreenBanner();
}

void UiManager::HideRestartScreenCrossPromo() {
    if (auto* banners = Managers::BannersManager::Instance()) banners->HideRestartScreenBanner();
}

void UiManager::OnInstagramClicked() {
    if (PopupManager* popups = PopupManager::Instance()) {
        // The callback makes the choice between promo and banner again, so a character gained by
        // then takes the button away.
        popups->ShowPopup(PopupType::BuyHuman, [this] { ShowMainScreenCrossPromo(); },
                          BuyHumanPopupInfo{InstagramCharacter()});
    }
    AnalyticsManager::LogEvent(AnalyticsKeys::EventName::BUTTON_SKIN_FOR_INSTAGRAM_TAP);
}
