/*
 * Runs the cycle from one level to the next: it has the generator build stages, hands them to the
 * level, counts the completion and then walks a chain of popups that ends in the next build.
 * Screens, popups and the level drive it through events subscribed in Awake and dropped in
 * OnDestroy. In the chain, a step that opens a popup stops there and the popup's callback carries
 * on, so one path at a time may lead to GoToNextLevel. The countdowns to the gift and the skin
 * offer are plain counters that start afresh with each manager.
 */
#include "gameplay/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Random.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/ChallengeStage.h"
#include "gameplay/Generator.h"
#include "gameplay/HelperScripts.h"
#include "gameplay/Stage.h"
#include "ui/popups/BuyHumanPopup.h"
#include "ui/popups/ChallengeWelcomePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/DebugScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/RestartScreen.h"
#include "ui/screens/UiManager.h"

#include <cmath>
#include <limits>

namespace {
using Goods = Shop::ZestoShop::ZestoShopGoods;

// Without a statistics manager the progress comes from PlayerPrefs; SetLastCompletedLevel falls
// back to the same key, so the two must change together.
int LastCompletedLevel() {
    const StatisticsManager* statistics = StatisticsManager::Instance();
    return statistics ? statistics->LastCompletedLevel() : engine::PlayerPrefs::GetInt("LastCompletedLevel", 0);
}

void SetLastCompletedLevel(int value) {
    if (StatisticsManager* statistics = StatisticsManager::Instance()) statistics->SetLastCompletedLevel(value);
    else engine::PlayerPrefs::SetInt("LastCompletedLevel", value);
}

std::shared_ptr<Profile::IUserProfileModel> ProfileModel() {
    const StatisticsManager* statistics = StatisticsManager::Instance();
    return statistics ? statistics->UserProfileModel() : nullptr;
}
}  // namespace

void LevelManager::Fields(engine::FieldVisitor& v) {
    v.Field("usualLightPrefab", usualLightPrefab);
    v.Field("halloweenLightPrefab", halloweenLightPrefab);
    v.Field("level", level);
    v.Field("generator", generator);
    v.Field("content", content);
    v.Field("gameKeyPrefab", gameKeyPrefab);
    v.Field("minLevelsForGift", minLevelsForGift);
    v.Field("minLevelsBetweenHumanPopup", minLevelsBetweenHumanPopup);
    v.Field("levelForDailyReward", levelForDailyReward);
}

void LevelManager::Awake() {
    instance_ = this;
    HelperScripts::InitBezier();
    leftLevelsCountForHumanPopup_ = 0;
    // These events are static and outlive the manager, while the handlers capture `this`. The
    // handles therefore stay in subscriptions_ until OnDestroy drops them.
    subscriptions_.push_back(Level::OnBallCreated.Subscribe([this](Ball* created) { ball_ = created; }));
    // Turns the index of the finished stage into the index of the one to play next: finishing
    // stage 0 gives 1. After the last of three stages it is 3, one past the end.
    subscriptions_.push_back(Level::OnStageCompleted.Subscribe([this](int index) { currentStageNumber_ = index + 1; }));
    subscriptions_.push_back(DeadScreen::OnReborn.Subscribe([this] { OnReborn(); }));
    subscriptions_.push_back(DeadScreen::OnRestart.Subscribe([this] { OnDeadRestart(); }));
    subscriptions_.push_back(ChallengeWelcomePopup::OnChallengeStart.Subscribe([this] { OnChallengeStart(); }));
    subscriptions_.push_back(BuyHumanPopup::OnSkip.Subscribe([this] { OnHumanPopupSkip(); }));
    subscriptions_.push_back(UiManager::OnSkip.Subscribe([this] { OnSkip(); }));
    subscriptions_.push_back(DebugScreen::OnSetLevel.Subscribe([this](int level) { OnSetLevel(level); }));
    subscriptions_.push_back(EndScreen::OnNextLevel.Subscribe([this] { OnNextLevel(); }));
    subscriptions_.push_back(RestartScreen::OnRestartNew.Subscribe([this] { OnRestartNew(); }));
    subscriptions_.push_back(GameScreen::OnChallengeClose.Subscribe([this] { OnChallengeClose(); }));
    ListenToLevel();
    auto& remote = Managers::RemoteConfigManager::Instance();
    if (Managers::RemoteConfigManager::IsInitialized()) ApplyRemoteOptions();
    else subscriptions_.push_back(remote.OnInitialized.Subscribe([this] { ApplyRemoteOptions(); }));
    // Until the fetched values come the gift counts down from the defaults.
    levelsCountForPrize_ = remote.CurrentConfig().LevelsBetweenPrize;
}

// Runs at once when the remote values are already there, otherwise when they arrive. The gift
// countdown starts over from the fetched value, so levels won before that moment no longer count
// towards it.
void LevelManager::ApplyRemoteOptions() {
    const auto& c = Managers::RemoteConfigManager::Instance().CurrentConfig();
    levelsCountForPrize_ = c.LevelsBetweenPrize;
    engine::Log::Debug(
        "MinTimeInter : {} MinTimeeAds: {} MinGameAds: {} MinLevelBanner: {} MinLevelInter: {} LevelsPrize: {} "
        "IsEmoji: {} NotificationDelay: {} MinLevelsForInstagramPromote: {} IsMapOnStart: {}",
        c.MinTimeInterstitialForStart, c.MinTimeBetweenAds, c.MinGameBetweenAds, c.MinLevelForBanner,
        c.MinLevelsForInterstitial, c.LevelsBetweenPrize, c.IsEmoji, c.NotificationDelay,
        c.MinLevelsForInstagramPromote, c.IsMapOnStart);
}

void LevelManager::Start() {
    if (FindGenerator()) CreateNewLevel();
    // Only the presence of the key matters, not its value: once TryShowRateUs has written it, the
    // rate popup is not asked for in later runs.
    if (!engine::PlayerPrefs::HasKey(SHOW_RATE_US)) isNeedShowRateUs_ = true;
    zestoShop_ = ShopService();
    if (zestoShop_) zestoShop_->Open();
}

void LevelManager::OnDestroy() {
    subscriptions_.clear();
    levelComplete_ = {};
    // Pairs with Open in Start. zestoShop_ is null when Start has not run or found no shop, and
    // then there is nothing to close.
    if (zestoShop_) zestoShop_->Close();
    zestoShop_.reset();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // Another manager may have put itself into instance_ in its own Awake; that one must stay
    // registered.
    if (instance_.Get() == this) instance_.Reset();
}

std::shared_ptr<Shop::IShop> LevelManager::ShopService() const {
    ServiceLocator* locator = ServiceLocator::Instance();
    return locator ? locator->Get<Shop::IShop>() : nullptr;
}

bool LevelManager::FindGenerator() { return static_cast<bool>(generator); }

// Can be called before every build: a live subscription to the same level is left alone, and after
// `level` has changed the old one is dropped first. A completion is thus counted once, and only
// for the level in play.
void LevelManager::ListenToLevel() {
    if (listenedLevel_ == level.Get() && levelComplete_.IsActive()) return;
    levelComplete_ = {};
    listenedLevel_ = level;
    if (Level* current = level.Get()) {
        levelComplete_ = current->OnLevelComplete.Subscribe([this](LevelType type, int coins) { OnLevelComplete(type, coins); });
    }
}

// Builds the level that follows the last completed one. The old level is taken down in full, and
// OnLevelDestroyed raised, before the generator makes new stages, so listeners can let go of the
// old objects before new ones appear.
void LevelManager::CreateNewLevel() {
    if (!FindGenerator()) {
        engine::Log::Error("{}: no generator to build the next level", Name());
        return;
    }
    ListenToLevel();
    if (currentLight_) engine::Lifecycle::Destroy(*currentLight_);
    currentLight_.Reset();
    isRebornedLevel_ = false;
    generator->ResetGenerator();
    if (Level* current = level.Get()) current->ClearLevel();
    currentStageNumber_ = 0;
    currentStagesCount_ = 0;
    currentChallengeType_ = ChallengeType::None;
    OnLevelDestroyed.Raise();

    LevelType type = LevelType::Game;
    // `type` stays Game unless the generator changes it during this call, so it is read only
    // afterwards.
    const std::vector<Stage*> stages = generator->GenerateAndInstantiateLevel(LastCompletedLevel(), type);
    currentLevelType_ = type;
    currentStagesCount_ = static_cast<int>(stages.size());
    // The first stage decides for the whole level, and with it which light is used. An empty list
    // or a null first stage counts as a usual level.
    isSpecialLevel_ = !stages.empty() && stages[0] && stages[0]->IsForSpecialEventStage();
    const auto& light = isSpecialLevel_ ? halloweenLightPrefab : usualLightPrefab;
    // Under the manager, so it lives in the game scene whichever scene is active.
    if (!light.Empty()) currentLight_ = engine::Instantiate(light.Path(), &GetTransform());
    HandToLevel(stages, type);
}

// Plays stages that the caller has already built. Unlike the overload above, it leaves the
// generator and the current light untouched.
void LevelManager::CreateNewLevel(const std::vector<Stage*>& stages, LevelType levelType) {
    ListenToLevel();
    isRebornedLevel_ = false;
    if (Level* current = level.Get()) current->ClearLevel();
    currentStageNumber_ = 0;
    currentStagesCount_ = 0;
    currentChallengeType_ = ChallengeType::None;
    OnLevelDestroyed.Raise();

    currentLevelType_ = levelType;
    currentStagesCount_ = static_cast<int>(stages.size());
    const Stage* first = stages.empty() ? nullptr : stages[0];
    if (levelType == LevelType::Challenge) {
        // The cast gives null for an empty list as well as for a first stage of another class;
        // both end as ChallengeType::None.
        const auto* challenge = dynamic_cast<const ChallengeStage*>(first);
        currentChallengeType_ = challenge ? challenge->ChallengeType() : ChallengeType::None;
    } else {
        isSpecialLevel_ = first && first->IsForSpecialEventStage();
    }
    HandToLevel(stages, levelType);
}

// Last step of both CreateNewLevel overloads. The level gets its stages before OnLevelCreated is
// raised, so listeners find it already set up; the event is raised even when there is no level to
// play them.
void LevelManager::HandToLevel(const std::vector<Stage*>& stages, LevelType levelType) {
    if (Level* current = level.Get()) current->SetNewStages(stages, levelType);
    else engine::Log::Error("{}: no level to play the new level", Name());

    if (levelType == LevelType::Bonus) {
        const StatisticsManager* statistics = StatisticsManager::Instance();
        AnalyticsManager::LogEvent(AnalyticsKeys::Message::BONUS_LEVEL_START,
                                   {CustomParameter(AnalyticsKeys::ParameterName::BONUS_LEVEL_NUMBER,
                                                    statistics ? statistics->BonusLevelNumber() : 0)});
    } else if (levelType != LevelType::Challenge) {
        AnalyticsManager::LogEvent(AnalyticsKeys::EventName::LEVEL_START);
    }
    OnLevelCreated.Raise(stages);
}

int LevelManager::CalcProgressPercent() const {
    const Level* current = level.Get();
    // Cuts off rather than rounds, so 100 appears only when the progress has really reached 1: one
    // third gives 33, and 0.999 gives 99.
    return current ? static_cast<int>(std::trunc(current->CurrentLevelProgress() * 100.f)) : 0;
}

// Starts a challenge, and also restarts it after a loss. It does not pass through HandToLevel, so
// it hands over the stages and raises OnLevelCreated itself. The light of the previous level
// stays.
void LevelManager::OnChallengeStart() {
    if (!FindGenerator()) {
        engine::Log::Error("{}: no generator to build the challenge", Name());
        return;
    }
    ListenToLevel();
    generator->ResetGenerator();
    if (Level* current = level.Get()) current->ClearLevel();
    currentStageNumber_ = 0;
    // Set before OnLevelDestroyed, so a listener that asks for the type during the teardown
    // already sees a challenge.
    currentLevelType_ = LevelType::Challenge;
    isRebornedLevel_ = false;
    OnLevelDestroyed.Raise();

    const std::vector<Stage*> stages = generator->GenerateAndInstantiateChallenge();
    currentStagesCount_ = static_cast<int>(stages.size());
    const auto* challenge = stages.empty() ? nullptr : dynamic_cast<const ChallengeStage*>(stages[0]);
    currentChallengeType_ = challenge ? challenge->ChallengeType() : ChallengeType::None;
    if (Level* current = level.Get()) current->SetNewStages(stages, LevelType::Challenge);
    OnLevelCreated.Raise(stages);
    if (StatisticsManager* statistics = StatisticsManager::Instance()) {
        // Each start counts as an attempt, including the restarts that come from OnDeadRestart.
        statistics->SetChallengeLevelAttemptsCount(StatisticsManager::Incremented(statistics->ChallengeLevelAttemptsCount()));
        statistics->SetSessionAttemptsCount(StatisticsManager::Incremented(statistics->SessionAttemptsCount()));
    }
}

void LevelManager::OnChallengeClose() {
    currentLevelType_ = LevelType::None;
    CreateNewLevel();
}

// The counters are moved before the UI and the OnLevelCompleted listeners hear of the win, so both
// see the new progress. A bonus level moves neither the level number nor the gift countdown.
void LevelManager::OnLevelComplete(LevelType type, int coins) {
    if (type == LevelType::Game) {
        SetLastCompletedLevel(LastCompletedLevel() + 1);
        --levelsCountForPrize_;
    } else if (type == LevelType::Challenge) {
        SetLastCompletedChallenge(LastCompletedChallenge() + 1);
    }
    // Falls for every type of level and may go below zero; TryShowBuyHumanPopup only asks whether
    // it is still above zero.
    --leftLevelsCountForHumanPopup_;
    if (UiManager* ui = UiManager::Instance()) ui->LevelCompleted(type, coins);
    OnLevelCompleted.Raise(type);
}

void LevelManager::OnReborn() {
    isRebornedLevel_ = true;
    // These two challenges go on with the stage as it stands. For the others the stage is reset
    // first and the level revived after it, so the ball is placed once the reset has been done.
    const bool keepsStage = currentLevelType_ == LevelType::Challenge &&
                            (currentChallengeType_ == ChallengeType::HumanShoot ||
                             currentChallengeType_ == ChallengeType::AimShoot);
    if (!keepsStage && FindGenerator()) generator->ResetStage(currentStageNumber_);
    if (Level* current = level.Get()) current->LevelReborned();
}

// A lost challenge is built again directly, without the popups that follow a usual level. Other
// levels go through the chain as lost, which rules out the gift.
void LevelManager::OnDeadRestart() {
    if (currentLevelType_ == LevelType::Challenge) OnChallengeStart();
    else ClaimReward(true, false);
}

void LevelManager::OnRestartNew() { ClaimReward(true, false); }

void LevelManager::OnNextLevel() {
    currentLevelType_ = LevelType::Game;
    ClaimReward(false, false);
}

// A skip moves the level number and pays the level's coins, but does not pass through
// OnLevelComplete, so the gift and skin offer countdowns stay where they are.
void LevelManager::OnSkip() {
    const StatisticsManager* statistics = StatisticsManager::Instance();
    // Logged before ClaimReward, because building the next level sets the stage number back to 0.
    // The number sent counts from 1: a skip on stage index 0 reports 1.
    AnalyticsManager::LogEvent(
        AnalyticsKeys::EventName::LEVEL_SKIP,
        {CustomParameter(AnalyticsKeys::ParameterName::STAGES_NUMBER, currentStageNumber_ + 1),
         CustomParameter(AnalyticsKeys::ParameterName::STAGES_NAME, statistics ? statistics->CurrentStageName() : "")});
    SetLastCompletedLevel(LastCompletedLevel() + 1);
    if (auto profile = ProfileModel(); profile && level) {
        profile->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(level->LevelCoinsReward()));
    }
    ClaimReward(false, true);
}

// Starts the pause between skin offers. With a setting of 5, the offer can come back after five
// completed levels.
void LevelManager::OnHumanPopupSkip() { leftLevelsCountForHumanPopup_ = minLevelsBetweenHumanPopup; }

// The given number is stored as the last completed level, so the level built is the one that
// follows it.
void LevelManager::OnSetLevel(int levelNumber) {
    SetLastCompletedLevel(levelNumber);
    CreateNewLevel();
}

void LevelManager::Step(const std::string& name) { OnChainStep.Raise(name); }

// Entry of the after-level chain. The callbacks may run long after this call, so they hold a Ref
// and check it instead of capturing `this`.
void LevelManager::ClaimReward(bool isLose, bool isSkip) {
    engine::Ref<LevelManager> self(this);
    PopupManager* popups = PopupManager::Instance();
    auto next = [self] {
        if (self) self->GoToNextLevel();
    };
    if (!popups) {
        engine::Log::Warning("{}: no popup manager; the next level comes without the after-level popups", Name());
        next();
        return;
    }
    const StatisticsManager* statistics = StatisticsManager::Instance();

    // 1. The first daily reward. One that cannot be shown (a calendar already open) does not
    // end the chain: it goes on with the steps after it.
    if (LastCompletedLevel() >= levelForDailyReward && statistics && statistics->LastDailyOpenTime().empty()) {
        Step("daily");
        // Shared with the callback, which returns at once when the popup was refused. Otherwise a
        // late callback would advance the chain a second time, next to the steps taken below.
        auto refused = std::make_shared<bool>(false);
        const bool shown = popups->ShowDailyPopup([self, next, refused] {
            if (!self || *refused) return;
            const StatisticsManager* s = StatisticsManager::Instance();
            // After a calendar that was shown, only the rate popup can still come, and only for
            // these users. The key chest, the gift and the skin offer are left out this time.
            if (s && s->IsRateUsUpdatedUser() && self->TryShowRateUs()) return;
            next();
        });
        if (shown) return;
        *refused = true;
    }
    ClaimRewardAfterDaily(isLose, isSkip);
}

// Called only from ClaimReward, which has already made sure that there is a popup manager;
// `popups` is used here without another check. The order of the steps is their priority, as the
// first popup shown ends the method.
void LevelManager::ClaimRewardAfterDaily(bool isLose, bool isSkip) {
    engine::Ref<LevelManager> self(this);
    PopupManager* popups = PopupManager::Instance();
    auto next = [self] {
        if (self) self->GoToNextLevel();
    };
    // 2. Rate us.
    if (TryShowRateUs()) return;
    // 3. A skipped level goes straight on.
    if (isSkip) {
        next();
        return;
    }
    // 4. The key chest, with exactly three keys.
    auto profile = ProfileModel();
    auto keys = profile ? profile->GetWallet<Shop::Impl::KeyCurrency>() : nullptr;
    if (keys && static_cast<int>(keys->Amount()) == 3) {
        Step("key chest");
        popups->ShowKeyPopup([self] {
            if (self) self->FinalStep();
        });
        return;
    }
    // 5. The gift, after a win.
    if (!isLose && TryShowGiftPopup()) return;
    FinalStep();
}

// True means that the popup is open and its callback will start the next level, so the caller must
// stop there. False means nothing was shown and the caller has to go on.
bool LevelManager::TryShowRateUs() {
    if (!isNeedShowRateUs_) return false;
    const StatisticsManager* statistics = StatisticsManager::Instance();
    // The threshold is compared with the levels completed since the rate-us update, not with the
    // overall level number.
    const int threshold = statistics && statistics->IsRateUsUpdatedUser()
                              ? Managers::RemoteConfigManager::Instance().CurrentConfig().MinLevelForRateUs
                              : defaultLevelForRateUs;
    if (!statistics || statistics->LastCompletedLevelAfterRateUsUpdate() < threshold) return false;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return false;
    engine::Ref<LevelManager> self(this);
    Step("rate us");
    auto refused = std::make_shared<bool>(false);
    const bool shown = popups->ShowRateUs([self, refused] {
        if (self && !*refused) self->GoToNextLevel();
    });
    // Only a rate popup that really opened counts as shown; a refused one is asked again later,
    // and the chain goes on with its next step.
    if (!shown) {
        *refused = true;
        return false;
    }
    // Writes the key that Start looks for and clears the flag, so the popup is shown neither again
    // in this run nor in the next.
    engine::PlayerPrefs::SetInt(SHOW_RATE_US, 1);
    isNeedShowRateUs_ = false;
    return true;
}

// The gift is due when the countdown has reached zero and enough levels are done. With 3 levels
// between gifts, the third win makes it due; if minLevelsForGift is not yet reached, the countdown
// stays at or below zero and the gift comes as soon as it is.
bool LevelManager::TryShowGiftPopup() {
    if (levelsCountForPrize_ > 0 || LastCompletedLevel() < minLevelsForGift) return false;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return false;
    engine::Ref<LevelManager> self(this);
    Step("gift");
    // The countdown restarts before the popup opens, so the wait for the next gift does not depend
    // on how this one is closed.
    levelsCountForPrize_ = Managers::RemoteConfigManager::Instance().CurrentConfig().LevelsBetweenPrize;
    popups->ShowGiftPopup(
        [self] {
            if (self) self->FinalStep();
        },
        PrizePopupInfo{true});
    return true;
}

// The key chest and the gift both come back here, so the skin offer can follow either of them
// before the next level is built.
void LevelManager::FinalStep() {
    if (TryShowBuyHumanPopup()) return;
    GoToNextLevel();
}

void LevelManager::GoToNextLevel() {
    Step("next level");
    CreateNewLevel();
}

// The countdown starts at 0, so an offer is possible from the first level on. As with the rate
// popup, true means that the callback takes over.
bool LevelManager::TryShowBuyHumanPopup() {
    if (leftLevelsCountForHumanPopup_ > 0) return false;
    auto item = ShopItemForHumanPopup();
    if (!item) return false;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return false;
    engine::Ref<LevelManager> self(this);
    // Copied so that the callback needs only the id and does not keep the shop item alive.
    const std::string id = item->InventoryId();
    Step("skin offer");
    popups->ShowBuyHumanPopup(BuyHumanPopupInfo{}, [self, id] {
        if (!self) return;
        self->GoToNextLevel();
        SetHumanShowNotAvailable(id);
        engine::PlayerPrefs::SetInt(HUMAN_POPUP_DISPLAY_COUNT,
                                    StatisticsManager::Incremented(self->HumanPopupDisplayCount()));
    });
    return true;
}

bool LevelManager::IsHumanShowAvailable(const std::string& id) {
    // An id without a stored value counts as 1, so each item can be offered until
    // SetHumanShowNotAvailable writes 0 for it.
    return engine::PlayerPrefs::GetInt(std::string(HUMAN_BUY_TRY_COUNT_PREFIX) + id, 1) > 0;
}

void LevelManager::SetHumanShowNotAvailable(const std::string& id) {
    engine::PlayerPrefs::SetInt(std::string(HUMAN_BUY_TRY_COUNT_PREFIX) + id, 0);
}

// Picks the item to offer, or null when there is none. Only locked goods with a row in the content
// table are considered, and that row's currency sorts them into coin and follow items; goods in
// other currencies are passed over.
std::shared_ptr<Shop::IShopItem> LevelManager::ShopItemForHumanPopup() const {
    auto shop = zestoShop_ ? zestoShop_ : ShopService();
    const Conten* conten = content.Get();
    const Goods* table = conten ? conten->ZestoShopGoods() : nullptr;
    if (!shop || !table) return nullptr;
    std::vector<std::shared_ptr<Shop::IShopItem>> coinItems;
    std::vector<std::shared_ptr<Shop::IShopItem>> followItems;
    for (const auto& item : shop->Goods()) {
        if (!item || !item->IsLocked()) continue;
        for (const auto& row : table->Goods()) {
            if (row.inventoryId != item->InventoryId()) continue;
            if (row.currency == Goods::Currency::Coin) coinItems.push_back(item);
            else if (row.currency == Goods::Currency::Instagram) followItems.push_back(item);
            // The first row with the id decides; without the break, a repeated id could put the
            // item in the lists twice.
            break;
        }
    }
    const int displayed = HumanPopupDisplayCount();
    // A follow item is chosen on the display count 3, or earlier when no coin item is locked. With
    // a count of 1 and both kinds present, the coin items are tried; from 4 on, only coin items
    // are left.
    if (!followItems.empty() && (displayed == 3 || (displayed < 3 && coinItems.empty()))) {
        const int pick = engine::Random::Range(0, static_cast<int>(followItems.size()));
        // The clamp keeps the index inside the list even if the random range were to include its
        // upper end.
        return followItems[static_cast<size_t>(std::clamp(pick, 0, static_cast<int>(followItems.size()) - 1))];
    }
    auto profile = ProfileModel();
    auto coins = profile ? profile->GetWallet<Shop::Impl::CoinCurrency>() : nullptr;
    // Without a wallet the balance is 0, so only an item that costs nothing could pass the test
    // below.
    const float balance = coins ? coins->Amount() : 0.f;
    std::shared_ptr<Shop::IShopItem> cheapest;
    for (const auto& item : coinItems) {
        if (item->Cost() > balance || !IsHumanShowAvailable(item->InventoryId())) continue;
        // The strict comparison keeps the earlier of two equal prices. With a balance of 500 and
        // prices 700, 300 and 300, the first item at 300 is offered.
        if (!cheapest || item->Cost() < cheapest->Cost()) cheapest = item;
    }
    return cheapest;
}
