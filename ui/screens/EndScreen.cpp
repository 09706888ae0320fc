/*
 * Pays out a won level's reward and reports when the game may move on. Show stores the level's
 * coins in rewardInfo, which Awake must have created. Start then wires the claim button, opens the
 * shop and starts the idle effects. NextLevel is the single claim path: a skin goes through the
 * shop and OnPurchased, coins go through CoinClaim and the UiManager's coin flight.
 * AskMultiplierVideo can run a caller's reward action first, and shares isClaimed with NextLevel
 * so that a late video cannot act on a reward already claimed.
 */
#include "ui/screens/EndScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IShop.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/UiManager.h"

#include <string>

namespace {
// The pointer is borrowed from the statistics manager's model and owns nothing, so use it at once
// and don't keep it. Null when there is no manager or no model; callers check.
Profile::IUserProfileModel* UserProfile() {
    auto* statistics = StatisticsManager::Instance();
    return statistics ? statistics->UserProfileModel().get() : nullptr;
}
}  // namespace

void EndScreen::Fields(engine::FieldVisitor& v) { EndScreenFields(v); }

// Kept apart from the virtual Fields so that a derived screen can list these fields and then add
// its own.
void EndScreen::EndScreenFields(engine::FieldVisitor& v) {
    BaseScreenFields(v);
    v.Field("coinAnimationInfo", coinAnimationInfo);
    v.Field("levelText", levelText);
    v.Field("coinsRewardText", coinsRewardText);
    v.Field("nextLevelButton", nextLevelButton);
    v.Field("collectCoinEffect", collectCoinEffect);
    v.Field("collectEffectTransform", collectEffectTransform);
    v.Field("winIdleEffect", winIdleEffect);
    v.Field("idleEffectTransform", idleEffectTransform);
    v.Field("coinIdleEffect", coinIdleEffect);
    v.Field("coinIdleEffectTransform", coinIdleEffectTransform);
}

// Show, NextLevel and Reward dereference rewardInfo unchecked, so this has to run before them.
void EndScreen::Awake() { rewardInfo = std::make_shared<RewardInfo>(); }

void EndScreen::Show(std::any screenInfo) {
    BaseScreen::Show(screenInfo);
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
    // another type. The reward and its text are then left as they were. The payload is not moved
    // into the base call above because it is read here.
    if (auto* info = std::any_cast<EndScreenInfo>(&screenInfo)) {
        endScreenInfo = *info;
        rewardInfo->coinsCount = info->coinsCount;
        ShowReward();
    } else {
        endScreenInfo.reset();
    }
}

void EndScreen::Start() {
    // The shop stays open for the life of the screen, since a skin claim purchases through it.
    // OnDestroy makes the matching Close call.
    if (auto* locator = ServiceLocator::Instance(); locator && locator->Has<Shop::IShop>()) {
        shop = locator->Get<Shop::IShop>();
        shop->Open();
    }
    if (nextLevelButton) Listen(nextLevelButton->OnClick.Subscribe([this] { NextLevel(); }));
    PlayLooping(winIdleEffect, idleEffectTransform);
    PlayLooping(coinIdleEffect, coinIdleEffectTransform);
    if (levelText) {
        auto* statistics = StatisticsManager::Instance();
        ScreenTexts::FormatOwn(*levelText, levelPattern_, std::to_string(statistics ? statistics->LastCompletedLevel() : 0));
    }
}

void EndScreen::OnDestroy() {
    // Subscriptions capture a raw this, so they go before the rest of the teardown.
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (shop) shop->Close();
    BaseScreen::OnDestroy();
}

void EndScreen::NextLevel() {
    // Two taps, or a tap and a video's reward, claim once.
    if (isClaimed) return;
    isClaimed = true;
    SetInteractable(nextLevelButton, false);
    // The purchase callback may come after the screen is gone, so it holds a Ref and checks it. It
    // also holds the item by shared_ptr, which keeps the item alive until then.
    if (rewardInfo->isSkin) {
        auto item = rewardInfo->shopItem;
        engine::Ref<EndScreen> self(this);
        if (shop && item) {
            shop->Purchase(item, [self, item](bool success) {
                if (self) self->OnPurchased(success, item);
            }, false);
        }
        // Raised without waiting for the purchase result, and also when there is no shop or no
        // item, so the player is never held on this screen.
        OnNextLevel.Raise();
    } else {
        CoinClaim(rewardInfo->coinsCount);
    }
    OnEndCliam.Raise();
}

// screenReward starts at the full sum and is counted down as coins take off. The burst effect is
// optional: without a pool, template or anchor the payment goes on.
void EndScreen::CoinClaim(int coins) {
    screenReward = coins;
    auto* pool = PoolManager::Instance();
    const engine::GameObject* effect = collectCoinEffect.Get();
    if (pool && effect && collectEffectTransform) {
        if (auto* handler = pool->Pop<EffectHandler>(effect, collectEffectTransform->Position(), collectEffectTransform.Get()))
            handler->PlayEffect(2.f);
    }
    auto* director = UiManager::Instance();
    // The flight normally does the paying. Without a director the wallet is credited here and
    // OnNextLevel is raised directly, so the claim still completes.
    if (!director) {
        engine::Log::Error("EndScreen: no screen director to fly the coins; they are paid at once");
        if (auto* profile = UserProfile()) profile->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(coins));
        screenReward = 0;
        ShowReward();
        OnNextLevel.Raise();
        return;
    }
    engine::Ref<EndScreen> self(this);
    // Counts the label down by what has left. With a reward of 50, a call with 10 leaves
    // screenReward at 40 and the text shows "40".
    auto onStartFly = [self](int flying) {
        if (!self) return;
        self->screenReward -= flying;
        if (self->coinsRewardText) self->coinsRewardText->SetText(std::to_string(self->screenReward));
    };
    // The completion callback captures nothing, so it can raise the static event even if this
    // screen no longer exists.
    StartRoutine(director->StartCoinAnimation(coinAnimationInfo, coins, [] { OnNextLevel.Raise(); }, onStartFly, nullptr));
}

// Equips the bought item at once, as a ball or as a character, and then logs the purchase. A
// failed purchase changes and logs nothing.
void EndScreen::OnPurchased(bool success, const std::shared_ptr<Shop::IShopItem>& item) {
    if (!success || !item) return;
    auto* profile = UserProfile();
    if (!profile) return;
    const bool isBall = item->GetInventoryType() == Shop::InventoryType::Ball;
    if (isBall) profile->SetCurrentBallSkinId(item->InventoryId());
    else profile->SetCurrentSkinId(item->InventoryId());
    AnalyticsManager::LogEvent(isBall ? "BALL_BUY" : "CHARACTER_BUY",
                               {CustomParameter(isBall ? "ball_name" : "character_name", item->Name()),
                                CustomParameter("currency_type", "challenge"), CustomParameter("placement", PurchasePlacement())});
}

void EndScreen::ShowReward() {
    if (coinsRewardText) coinsRewardText->SetText(std::to_string(rewardInfo->coinsCount));
}

void EndScreen::SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Without a parent the effect hangs under the screen itself. The local position is zeroed so that
// it sits exactly on its parent, whatever offset the template holds.
void EndScreen::PlayLooping(const engine::ResourceRef<engine::GameObject>& effect, const engine::Ref<engine::Transform>& parent) {
    const engine::GameObject* prototype = effect.Get();
    if (!prototype) return;
    engine::GameObject* object = engine::Instantiate(*prototype, parent ? parent.Get() : &GetTransform());
    if (!object) return;
    object->GetTransform().SetLocalPosition(glm::vec3(0.f));
    if (auto* handler = object->GetComponent<EffectHandler>()) handler->PlayLoopingEffect(true);
}

void EndScreen::AskMultiplierVideo(Orvik::Core::Platform::Interfaces::IAds* ads, const char* placement,
                                   std::function<void()> onReward) {
    // One request at a time, and none after the claim. isVideoAsked is set only once an ad service
    // is known to exist, so the early return below leaves the screen free to ask again.
    if (isClaimed || isVideoAsked) return;
    SetButtonsInteractable(false);
    if (!ads) {
        engine::Log::Error("{}: no ad service; the multiplier is not offered", GetGameObject().Name());
        SetButtonsInteractable(true);
        return;
    }
    isVideoAsked = true;
    engine::Ref<EndScreen> self(this);
    // Serves both closing and failure. After a claim the buttons stay locked, because unlocking
    // them would offer a reward already taken.
    auto giveBack = [self] {
        if (!self) return;
        self->isVideoAsked = false;
        if (!self->isClaimed) self->SetButtonsInteractable(true);
    };
    ads->TryShowRewardedVideo(
        giveBack,
        [self, onReward = std::move(onReward)] {
            if (!self || self->isClaimed) return;
            self->isVideoAsked = false;
            onReward();
        },
        nullptr, [giveBack](const std::string&) { giveBack(); }, placement);
}
