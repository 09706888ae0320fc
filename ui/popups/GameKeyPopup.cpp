/*
 * Runs the chest game from the first deal to the exit. Awake deals the rewards face up, hides
 * them, starts the shuffle and unlocks the chests through OnMixAnimationEnded. An accepted pick
 * goes through OnRewarded, which draws from allRewards, pays out, removes the chest from
 * activeButtons and spends a key. When the last key is gone and no coins are flying,
 * CheckOnAvailable offers the exit and perhaps a rewarded video, whose callback refills the keys.
 * A saved counter and a first-reward flag steer when the skin may turn up, and OnNext moves the
 * counter on.
 */
#include "ui/popups/GameKeyPopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ads/IAds.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Conten.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/LevelManager.h"
#include "ui/core/TouchManager.h"
#include "ui/popups/GameKeyRewardButton.h"
#include "ui/screens/UiManager.h"

#include <algorithm>

namespace {

using Goods = Shop::ZestoShop::ZestoShopGoods;

// The pointer is borrowed, and null when there is no StatisticsManager or it has no model, so
// callers test it at each use instead of keeping it.
Profile::IUserProfileModel* UserProfile() {
    auto* statistics = StatisticsManager::Instance();
    return statistics ? statistics->UserProfileModel().get() : nullptr;
}

// The table carried by the level content wins. The default path is loaded only when there is no
// level manager, no content or no table in it.
const Goods* GoodsTable() {
    auto* levelManager = LevelManager::Instance();
    const Conten* content = levelManager ? levelManager->Content() : nullptr;
    if (content && content->ZestoShopGoods()) return content->ZestoShopGoods();
    return Goods::Load(Goods::DefaultPath);
}

}  // namespace

void GameKeyPopup::Fields(engine::FieldVisitor& v) {
    BasePopupFields(v);
    v.Field("countForCheatChest", countForCheatChest);
    v.Field("coinAnimationInfo", coinAnimationInfo);
    v.Field("rewardButtons", rewardButtons);
    v.Field("gameKeyReward", gameKeyReward);
    v.Field("showRewardTime", showRewardTime);
    v.Field("nextButton", nextButton);
    v.Field("moreKeysButton", moreKeysButton);
    v.Field("keysList", keysList);
    v.Field("fullKeySprite", fullKeySprite);
    v.Field("unfullKeySprite", unfullKeySprite);
    v.Field("timeBeforeAnimation", timeBeforeAnimation);
    v.Field("mixTime", mixTime);
    v.Field("animator", animator);
    v.Field("idleEffect", idleEffect);
    v.Field("idleEffectTransform", idleEffectTransform);
}

// m_ads may stay null; OnMoreKeys then logs an error and gives no keys, while the first three keys
// still work.
void GameKeyPopup::Inject(engine::Container& container) { m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>(); }

// A missing entry reads as 1, so a new player counts as not yet served until OnRewarded stores 0.
bool GameKeyPopup::IsFirstKeyReward() { return engine::PlayerPrefs::GetInt(IS_FIRST_KEY_REWARD, 1) == 1; }
void GameKeyPopup::SetIsFirstKeyReward(bool value) { engine::PlayerPrefs::SetInt(IS_FIRST_KEY_REWARD, value ? 1 : 0); }
int GameKeyPopup::NotCheatChestsCount() { return engine::PlayerPrefs::GetInt(NOT_CHEAT_CHESTS_COUNT, 0); }
void GameKeyPopup::SetNotCheatChestsCount(int value) { engine::PlayerPrefs::SetInt(NOT_CHEAT_CHESTS_COUNT, value); }

void GameKeyPopup::Awake() {
    if (auto* locator = ServiceLocator::Instance(); locator && locator->Has<Shop::IShop>()) {
        // A set shop also records that Open was called, which is what OnDestroy goes by when it
        // calls Close.
        shop = locator->Get<Shop::IShop>();
        shop->Open();
    } else {
        engine::Log::Error("GameKeyPopup: no shop; a skin reward cannot be dealt");
    }
    // The keys of this game are counted in keysCount, which starts at three, not in this wallet.
    if (auto* profile = UserProfile()) profile->ResetWallet<Shop::Impl::KeyCurrency>();
    if (auto* director = UiManager::Instance()) director->NeedShowCoinBar();

    // A mismatch is logged and play goes on: the later code works with the real vector sizes and
    // skips empty references.
    if (rewardButtons.size() != static_cast<size_t>(kChestsCount) || keysList.size() != static_cast<size_t>(kKeysPerTurn)) {
        engine::Log::Error("GameKeyPopup: the template holds {} chests and {} key slots; {} and {} are expected",
                           rewardButtons.size(), keysList.size(), kChestsCount, kKeysPerTurn);
    }
    activeButtons.clear();
    // Chests stay locked until the shuffle ends. activeButtons starts with every chest present and
    // loses one per pick, so its size is the number still closed.
    for (auto& chest : rewardButtons) {
        if (!chest) continue;
        subscriptions_.push_back(chest->OnRewarded.Subscribe([this](GameKeyRewardButton* picked) { OnRewarded(picked); }));
        chest->SetIsEnabled(false);
        chest->HideReward(false);
        activeButtons.push_back(chest);
    }
    if (nextButton) {
        subscriptions_.push_back(nextButton->OnClick.Subscribe([this] { OnNext(); }));
        nextButton->GetGameObject().SetActive(false);
    }
    if (moreKeysButton) {
        subscriptions_.push_back(moreKeysButton->OnClick.Subscribe([this] { OnMoreKeys(); }));
        moreKeysButton->GetGameObject().SetActive(false);
    }
    for (auto& key : keysList) {
        if (key) key->SetSprite(fullKeySprite);
    }

    // The pool must exist before the deal reads it. This deal shows the contents without effects;
    // the sequence below deals afresh when it hides them.
    GenerateRewards();
    SetRandomRewardForButtons(true);

    // With the default timings the rewards hide at 1.5 s, the Mix trigger fires at 2.0 s and the
    // chests unlock at 3.0 s. Negative settings count as zero. Each callback tests self because
    // the popup may be gone by then.
    engine::Ref<GameKeyPopup> self(this);
    engine::Sequence deal = engine::TweenManager::CreateSequence();
    deal.AppendInterval(std::max(0.f, showRewardTime));
    deal.AppendCallback([self] {
        if (self) self->SetRandomRewardForButtons(false);
    });
    deal.AppendInterval(std::max(0.f, timeBeforeAnimation));
    deal.AppendCallback([self] {
        if (!self) return;
        if (self->animator) self->animator->SetTrigger(MIX_CHEST_TRIGGER);
    });
    // The shuffle always ends, whether or not an animation event ends it first.
    deal.AppendInterval(std::max(0.f, mixTime));
    deal.AppendCallback([self] {
        if (self) self->OnMixAnimationEnded();
    });
    // The Kill in OnDestroy finds the sequence by this same pointer.
    deal.SetTarget(this);

    if (const engine::GameObject* effect = idleEffect.Get()) {
        engine::Transform* parent = idleEffectTransform ? idleEffectTransform.Get() : &GetTransform();
        if (engine::GameObject* object = engine::Instantiate(*effect, parent)) {
            if (auto* handler = object->GetComponent<EffectHandler>()) handler->PlayLoopingEffect(true);
        }
    }
}

void GameKeyPopup::OnDestroy() {
    // Dropped first, so that no click reaches the popup while it is being taken down.
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (shop) shop->Close();
    BasePopup::OnDestroy();
}

// Only the event that ends the shuffle is claimed; false means the name was not handled here.
bool GameKeyPopup::OnAnimationEvent(const std::string& handler, const std::string&) {
    if (handler != "OnMixAnimationEnded") return false;
    OnMixAnimationEnded();
    return true;
}

void GameKeyPopup::OnMixAnimationEnded() {
    // The animation event and the timed sequence both lead here. Only the first gets through, so a
    // late second call cannot unlock chests after the keys have run out.
    if (isMixEnded) return;
    isMixEnded = true;
    TouchManager::EnableInput(static_cast<const BasePopup*>(this));
    SetChestsEnabled(true);
}

// Builds a pool of nine with at most one skin, placed at index 0. A skin needs the goods, the
// profile, the shop and the reward table together; if one is missing the pool is all coins, and
// without the table these are worth 0.
void GameKeyPopup::GenerateRewards() {
    allRewards.clear();
    const GameKeyReward* table = gameKeyReward.Get();
    if (!table) engine::Log::Error("GameKeyPopup: no reward table '{}'; every chest pays nothing", gameKeyReward.Path());

    const Goods* goods = GoodsTable();
    auto* profile = UserProfile();
    if (goods && profile && shop && table) {
        const bool human = table->DrawIsHuman();
        // Collects goods of one type that are sold for keys and that the player does not own yet.
        auto candidatesOf = [&](Shop::InventoryType type) {
            std::vector<const Goods::ZestoShopGood*> rows;
            for (const auto& row : goods->Goods()) {
                if (row.inventoryType == type && row.category == Shop::ZestoShop::ZestoShopCategory::BuyWithKeys && !profile->HasItem(row))
                    rows.push_back(&row);
            }
            return rows;
        };
        auto candidates = candidatesOf(human ? Shop::InventoryType::Human : Shop::InventoryType::Ball);
        // The player may own every key skin of the drawn kind, so the other kind is tried before
        // the skin is given up.
        if (candidates.empty()) candidates = candidatesOf(human ? Shop::InventoryType::Ball : Shop::InventoryType::Human);
        if (!candidates.empty()) {
            const auto* row = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            std::shared_ptr<Shop::IShopItem> item;
            // The row only describes the good. The purchase in GiveSkin needs the shop's own item,
            // matched here by inventory id.
            for (const auto& listed : shop->Goods()) {
                if (listed && listed->InventoryId() == row->inventoryId) item = listed;
            }
            if (item && table->DrawHasSkin(IsFirstKeyReward())) {
                auto reward = std::make_shared<RewardInfo>();
                reward->isSkin = true;
                reward->shopItem = item;
                allRewards.push_back(reward);
            }
        }
    }
    // Tops the pool up: eight coin rewards are drawn beside a skin, nine without one.
    while (allRewards.size() < static_cast<size_t>(kChestsCount)) {
        auto reward = std::make_shared<RewardInfo>();
        reward->coinsCount = table ? table->DrawCoins() : 0;
        allRewards.push_back(reward);
    }
}

// Each reward takes a random chest, which leaves the local list, so no chest gets two. The skin is
// dealt first and gets a chest even if fewer than nine exist. The deal is only for show, since
// OnRewarded sets the reward again at the pick.
void GameKeyPopup::SetRandomRewardForButtons(bool show) {
    std::vector<engine::Ref<GameKeyRewardButton>> chests;
    for (auto& chest : rewardButtons) {
        if (chest) chests.push_back(chest);
    }
    for (size_t index = 0; index < allRewards.size() && !chests.empty(); ++index) {
        const size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chests.size())));
        GameKeyRewardButton* chest = chests[at].Get();
        chests.erase(chests.begin() + static_cast<std::ptrdiff_t>(at));
        chest->SetReward(allRewards[index]);
        if (show) chest->ShowReward(false);
        else chest->HideReward(true);
    }
}

void GameKeyPopup::OnRewarded(GameKeyRewardButton* chest) {
    // Clicks without a key, before the shuffle has ended or after leaving are ignored.
    if (keysCount <= 0 || !chest || !isMixEnded || isLeft) return;
    auto open = std::find_if(activeButtons.begin(), activeButtons.end(), [chest](const auto& c) { return c.Get() == chest; });
    if (open == activeButtons.end() || allRewards.empty()) return;  // opened already

    std::shared_ptr<RewardInfo> skin;
    for (auto& reward : allRewards) {
        if (reward->isSkin) {
            skin = reward;
            break;
        }
    }
    // The count still includes the chest being opened: 9 at the first pick, 7 at the third.
    const int closed = static_cast<int>(activeButtons.size());
    std::vector<std::shared_ptr<RewardInfo>> candidates = allRewards;
    // Holds the skin back for the first four picks (9, 8, 7 and 6 closed) unless the saved counter
    // equals countForCheatChest. With a counter of 0 and a setting of 2, the fifth pick is the
    // first open draw, at one chance in five.
    if (skin && NotCheatChestsCount() != countForCheatChest && closed >= 6) std::erase(candidates, skin);
    if (candidates.empty()) candidates = allRewards;
    std::shared_ptr<RewardInfo> reward = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    const bool lastKey = keysCount == 1;
    // The last key of a turn overrides the draw and hands over the skin if it is still in the pool
    // and the player is either due a first reward or has reached the counter. With the default
    // setting of 2, a saved 2 is enough.
    if (lastKey && skin && (IsFirstKeyReward() || NotCheatChestsCount() >= countForCheatChest)) {
        reward = skin;
        SetIsFirstKeyReward(false);
    }
    chest->SetReward(reward);
    // Removal is by pointer, so other coin rewards of the same amount stay in the pool.
    std::erase(allRewards, reward);

    if (reward->isSkin) {
        GiveSkin(*reward);
    } else {
        FlyCoins(*chest, reward->coinsCount, [] {});
    }

    // Locked before it leaves activeButtons, because SetChestsEnabled no longer reaches it
    // afterwards.
    chest->SetIsEnabled(false);
    chest->ShowReward(true);
    OnChestButton.Raise();
    activeButtons.erase(std::find_if(activeButtons.begin(), activeButtons.end(), [chest](const auto& c) { return c.Get() == chest; }));
    // The new count is also the index of the key slot to empty, so slots empty from the end: going
    // from 3 to 2 changes slot 2.
    --keysCount;
    if (keysCount >= 0 && keysCount < static_cast<int>(keysList.size()) && keysList[static_cast<size_t>(keysCount)])
        keysList[static_cast<size_t>(keysCount)]->SetSprite(unfullKeySprite);
    // With coins still flying the check waits for the last of them to land.
    if (keysCount == 0 && pendingFlights_ == 0) CheckOnAvailable();
}

void GameKeyPopup::GiveSkin(const RewardInfo& reward) {
    auto item = reward.shopItem;
    if (!item || !shop) return;
    const bool isBall = item->GetInventoryType() == Shop::InventoryType::Ball;
    // Shared with the callback so that a repeated success equips and logs only once. The callback
    // holds the item and not the popup, so it does not depend on the popup's lifetime.
    auto equipped = std::make_shared<bool>(false);
    // A skin that cannot be bought is not equipped.
    shop->Purchase(item, [item, isBall, equipped](bool success) {
        if (!success || *equipped) return;
        *equipped = true;
        auto* profile = UserProfile();
        if (!profile) return;
        if (isBall) profile->SetCurrentBallSkinId(item->InventoryId());
        else profile->SetCurrentSkinId(item->InventoryId());
        AnalyticsManager::LogEvent(isBall ? "BALL_BUY" : "CHARACTER_BUY",
                                   {CustomParameter(isBall ? "ball_name" : "character_name", item->Name()),
                                    CustomParameter("currency_type", "key"), CustomParameter("placement", "chest_screen")});
    }, false);
}

// Acts only on an empty or a full set of keys; one or two keys left change nothing.
void GameKeyPopup::CheckOnAvailable() {
    const int closed = static_cast<int>(activeButtons.size());
    if (keysCount == 0) {
        SetChestsEnabled(false);
        if (nextButton) nextButton->GetGameObject().SetActive(true);
        // With nine chests, 6, 3 and then 0 are closed as the turns end, so the video is offered
        // after the first and second turns but not after the third.
        const bool rewardsRemain = !allRewards.empty() && closed > 0;
        if (moreKeysButton) moreKeysButton->GetGameObject().SetActive(rewardsRemain);
        if (rewardsRemain && closed >= 5) AnalyticsManager::LogEvent("offer_extra_3_keys_show");
        else if (rewardsRemain && closed >= 1) AnalyticsManager::LogEvent("offer_extra_second_3_keys_show");
        for (auto& key : keysList) {
            if (key) key->SetEnabled(false);
        }
        OnAllKeySpend.Raise();
    } else if (keysCount == kKeysPerTurn) {
        // activeButtons holds just the closed chests, so those already opened stay locked.
        SetChestsEnabled(true);
        if (nextButton) nextButton->GetGameObject().SetActive(false);
        if (moreKeysButton) moreKeysButton->GetGameObject().SetActive(false);
        for (auto& key : keysList) {
            if (!key) continue;
            key->SetEnabled(true);
            key->SetSprite(fullKeySprite);
        }
    }
}

void GameKeyPopup::OnMoreKeys() {
    if (keysCount != 0 || isLeft) return;
    // Six chests are closed after the first turn and three after the second, so 5 tells the two
    // offers apart. The value is taken before the video so that placement and event agree.
    const bool first = ClosedChestsCount() >= 5;
    if (!m_ads) {
        engine::Log::Error("GameKeyPopup: no ad service; no extra keys");
        return;
    }
    engine::Ref<GameKeyPopup> self(this);
    m_ads->TryShowRewardedVideo([] {},
                                [self, first] {
                                    // Tested again because the popup may have closed or been left
                                    // during the video. A second reward call finds keysCount at 3
                                    // and adds nothing.
                                    if (!self || self->keysCount != 0 || self->isLeft) return;
                                    AnalyticsManager::LogEvent(first ? "offer_extra_3_keys_done" : "offer_extra_second_3_keys_done");
                                    self->keysCount = kKeysPerTurn;
                                    self->CheckOnAvailable();
                                    self->SetChestsEnabled(true);
                                },
                                nullptr, [](const std::string&) {}, first ? "extra_3_keys" : "extra_second_3_keys");
}

void GameKeyPopup::OnNext() {
    if (isLeft) return;
    // Set before anything else, so that a second click cannot move the saved counter twice and a
    // late video reward is refused.
    isLeft = true;
    OnClaimChest.Raise();
    const int closed = ClosedChestsCount();
    if (closed >= 5) AnalyticsManager::LogEvent("offer_extra_3_keys_skip");
    else if (closed >= 1) AnalyticsManager::LogEvent("offer_extra_second_3_keys_skip");
    // With a setting of 2 the saved counter runs 0, 1, 2 and back to 0, one step per exit, whether
    // or not the skin was won.
    int count = NotCheatChestsCount() + 1;
    if (count > countForCheatChest) count = 0;
    SetNotCheatChestsCount(count);
    Hide();
}

void GameKeyPopup::SetChestsEnabled(bool enabled) {
    for (auto& chest : activeButtons) {
        if (chest) chest->SetIsEnabled(enabled);
    }
}

void GameKeyPopup::FlyCoins(GameKeyRewardButton& chest, int coins, std::function<void()> onDone) {
    // Counted before the flight starts, since the landing callback can run inside this call when
    // there is no director.
    ++pendingFlights_;
    engine::Ref<GameKeyPopup> self(this);
    // The last coins to land after the last key trigger the check. When it runs at once from
    // OnRewarded, keysCount is not yet lowered, so the check there does the job instead.
    auto landed = [self, onDone] {
        if (onDone) onDone();
        if (!self) return;
        --self->pendingFlights_;
        if (self->keysCount == 0 && self->pendingFlights_ == 0) self->CheckOnAvailable();
    };
    auto* director = UiManager::Instance();
    if (!director) {
        // No coin bar to fly to: the coins are paid at once.
        if (auto* profile = UserProfile()) profile->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(coins));
        landed();
        return;
    }
    // Works on a copy, so the start point of this chest does not overwrite the shared setting.
    CoinAnimationInfo info = coinAnimationInfo;
    info.coinTransform = engine::Ref<engine::Transform>(chest.CoinTransform());
    StartRoutine(director->StartCoinAnimation(info, coins, landed, nullptr, nullptr));
}
