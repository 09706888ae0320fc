/*
 * Runs a gift box that opens for a rewarded video or for free and holds a skin or coins. Awake
 * dresses the box and subscribes to events, Show settles whether it is free, Start draws the
 * prize, OnOpenClicked unlocks it, Reveal displays it, and OnNextClicked claims it or gives up a
 * closed box. The flags isRewardAvailable, purchasePending_ and isLeaving_ carry the state between
 * clicks and late answers. Callbacks handed to tweens, the shop, ads and the coin flight hold a
 * Ref to the popup and test it, since they may run after it is gone.
 */
#include "ui/popups/PrizePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/BackKey.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "game_data/statistics/StatisticsManager.h"
#include "ui/menu/AdsButton.h"
#include "ui/popups/PopupEffects.h"
#include "ui/popups/PrizePopupInfo.h"
#include "ui/screens/UiManager.h"

#include <algorithm>

using Shop::ZestoShop::ZestoShopGoods;

namespace {
constexpr float kOpenEffectLifeTime = 3.f;
constexpr float kGrowFrom = 0.0001f;
}  // namespace

void PrizePopup::Fields(engine::FieldVisitor& v) {
    BasePopupFields(v);
    v.Field("openRightText", openRightText);
    v.Field("openCenterText", openCenterText);
    v.Field("skinPrizeChance", skinPrizeChance);
    v.Field("humanPrizeChance", humanPrizeChance);
    v.Field("firstCoinValue", firstCoinValue);
    v.Field("secondsCoinValue", secondsCoinValue);
    v.Field("coinStep", coinStep);
    v.Field("prizeAnimationInfo", prizeAnimationInfo);
    v.Field("videoImage", videoImage);
    v.Field("nonVideoSprite", nonVideoSprite);
    v.Field("giftSkinInfos", giftSkinInfos);
    v.Field("giftImage", giftImage);
    v.Field("openedGiftImage", openedGiftImage);
    v.Field("nextButton", nextButton);
    v.Field("nextText", nextText);
    v.Field("rewardButton", rewardButton);
    v.Field("giftButton", giftButton);
    v.Field("closedGift", closedGift);
    v.Field("openGift", openGift);
    v.Field("delayToNext", delayToNext);
    v.Field("delayToFade", delayToFade);
    v.Field("fadeAmount", fadeAmount);
    v.Field("coinAnimationInfo", coinAnimationInfo);
    v.Field("coinReward", coinReward);
    v.Field("coinTextReward", coinTextReward);
    v.Field("skinReward", skinReward);
    v.Field("skinWindowDrawerPrefab", skinWindowDrawerPrefab);
    v.Field("zestoShopSettings", zestoShopSettings);
    v.Field("idlePrizeEffectHandler", idlePrizeEffectHandler);
    v.Field("idlePrizeEffectTransform", idlePrizeEffectTransform);
    v.Field("openPrizeEffectHandler", openPrizeEffectHandler);
    v.Field("openPrizeEffectTransform", openPrizeEffectTransform);
    v.Field("humanIdleEffectHandler", humanIdleEffectHandler);
    v.Field("humanIdleEffectTransform", humanIdleEffectTransform);
    v.Field("coinIdleEffectHandler", coinIdleEffectHandler);
    v.Field("coinIdleEffectTransform", coinIdleEffectTransform);
}

void PrizePopup::Inject(engine::Container& container) {
    // A service that is already set is kept. None may be found, so each later use tests the
    // pointer.
    if (!m_ads) m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void PrizePopup::Awake() {
    // Hidden until the delayed call in Start brings it up.
    if (auto* next = nextButton.Get()) next->GetGameObject().SetActive(false);
    if (!giftSkinInfos.empty()) {
        // One draw picks the whole entry, so the closed and the opened picture belong to the same
        // box.
        const auto& look = giftSkinInfos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(giftSkinInfos.size())))];
        if (auto* image = giftImage.Get()) image->SetSprite(look.gift);
        if (auto* image = openedGiftImage.Get()) image->SetSprite(look.openedGift);
    }
    AnalyticsManager::LogEvent("offer_gift_for_ad_show");
    shop = SkinPreview::Shop();
    // Paired with the Close in OnDestroy.
    if (shop) shop->Open();
    skinWindowDrawer.Create(skinWindowDrawerPrefab.Path());
    // These handlers capture this directly, so the subscriptions must not outlive the popup;
    // OnDestroy clears them.
    if (auto* next = nextButton.Get()) buttons_.push_back(next->OnClick.Subscribe([this] { OnNextClicked(); }));
    if (m_ads) {
        // A video that ends without its reward frees the box for another try.
        buttons_.push_back(m_ads->EventRewardedVideoAdClosed.Subscribe([this] { purchasePending_ = false; }));
        buttons_.push_back(m_ads->EventRewardedVideoAdCanceled.Subscribe([this] { purchasePending_ = false; }));
        buttons_.push_back(m_ads->EventRewardedVideoAdShowFailed.Subscribe([this] { purchasePending_ = false; }));
    }
    PopupEffects::Loop(idlePrizeEffectHandler.Path(), idlePrizeEffectTransform.Get());
}

void PrizePopup::Show(std::any info, std::function<void()> hidedCallback) {
    // Passed on without a move, because the cast below still reads info.
    BasePopup::Show(info, std::move(hidedCallback));
    const auto* prize = std::any_cast<PrizePopupInfo>(&info);
    // A popup opened without a PrizePopupInfo counts as a video box.
    isAdsReward = prize ? prize->isPrizeByAds : true;
    if (prize && !prize->isPrizeByAds) {
        if (auto* image = videoImage.Get()) image->SetSprite(nonVideoSprite);
        // A free box opens without a video: its open button is not greyed by the video's availability.
        if (auto* button = rewardButton.Get())
            if (auto* tint = button->GetGameObject().GetComponent<AdsButton>()) tint->SetEnabled(false);
    }
    if (auto* center = openCenterText.Get()) center->SetActive(!isAdsReward);
    if (auto* right = openRightText.Get()) right->SetActive(isAdsReward);
    // The open clicks are subscribed only here, after isAdsReward is set, so a click cannot take a
    // free box for a video one. The button and the box itself lead to the same handler.
    if (auto* button = rewardButton.Get()) buttons_.push_back(button->OnClick.Subscribe([this] { OnOpenClicked(); }));
    if (auto* button = giftButton.Get()) buttons_.push_back(button->OnClick.Subscribe([this] { OnOpenClicked(); }));
}

void PrizePopup::Start() {
    // The coin bar goes away on the box's first frame rather than at its creation: the box of the
    // after-level chain is made while the end screen's claim also asks for the menu, whose switch
    // shows the coin bar.
    if (UiManager* ui = UiManager::Instance(); ui && !isRewardAvailable) {
        ui->NeedHideCoinBar();
        // Remembers that the bar is owed back: OnDestroy restores it unless ShowCoinBar has
        // cleared the flag first.
        coinBarHidden_ = true;
    }
    // The prize is fixed here, before the box is opened, so a failed video and another try do not
    // change it.
    ChoosePrize();
    if (auto* next = nextButton.Get()) next->SetEnabled(false);
    engine::Ref<PrizePopup> self(this);
    engine::TweenManager::DelayedCall(delayToNext, [self] {
        if (!self) return;
        if (auto* next = self->nextButton.Get()) {
            // The player may have left with the back key during the delay; the button then appears
            // but stays disabled.
            next->SetEnabled(!self->isLeaving_);
            next->GetGameObject().SetActive(true);
        }
        engine::ui::Text* text = self->nextText.Get();
        if (!text) return;
        glm::vec4 color = text->Color();
        color.a = 0.f;
        text->SetColor(color);
        engine::Ref<engine::ui::Text> label(text);
        // The fade starts as soon as the button appears: fadeAmount is the alpha it ends at and
        // delayToFade is how long it takes.
        engine::TweenManager::To([label] { return label ? label->Color().a : 0.f; },
                                 [label](float a) {
                                     if (!label) return;
                                     glm::vec4 c = label->Color();
                                     c.a = a;
                                     label->SetColor(c);
                                 },
                                 self->fadeAmount, self->delayToFade)
            .SetId(static_cast<const void*>(self.Get()))
            .SetLink(self->LifeToken());
    }).SetId(static_cast<const void*>(this)).SetLink(LifeToken());
}

void PrizePopup::Update() {
    // The back key calls the handler directly, so it does not wait for the Next button to appear;
    // only the handler's own checks hold it back.
    if (engine::BackKey::WasPressedThisFrame()) OnNextClicked();
}

// Picks one of the evenly spaced amounts from first up to second. With 10, 50 and 10 there are 4
// steps, so the result is 10, 20, 30, 40 or 50; with 10, 45 and 10 there are 3, so it stops at 40.
// A step of 0 gives first and avoids the division, and a positive step with second below first
// also gives first.
int PrizePopup::DrawCoins(int first, int second, int step) {
    const int steps = step == 0 ? 0 : std::max(0, (second - first) / step);
    return first + engine::Random::Range(0, steps + 1) * step;
}

// Draws among the goods sold for ads that the player does not own yet, or returns null when none
// is left. The result points into goods, so goods must stay alive while it is used.
const ZestoShopGoods::ZestoShopGood* PrizePopup::DrawSkin(const ZestoShopGoods& goods, float humanDraw, float humanChance) {
    const auto* statistics = StatisticsManager::Instance();
    const auto profile = statistics ? statistics->UserProfileModel() : nullptr;
    std::vector<const ZestoShopGoods::ZestoShopGood*> humans, balls;
    for (const auto& good : goods.Goods()) {
        if (good.category != Shop::ZestoShop::ZestoShopCategory::BuyWithAds) continue;
        // Without a profile nothing counts as owned, so every good sold for ads remains a
        // candidate.
        if (profile && profile->HasItem(good)) continue;
        (good.inventoryType == Shop::InventoryType::Human ? humans : balls).push_back(&good);
    }
    // With a chance of 0.7, a draw of 0.3 seeks a human and a draw of 0.8 a ball.
    const bool human = humanDraw < humanChance;
    const auto& sought = human ? humans : balls;
    // When the sought kind is used up the other one is taken, so a due skin is missed only when
    // both lists are empty.
    const auto& candidates = sought.empty() ? (human ? balls : humans) : sought;
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void PrizePopup::ChoosePrize() {
    const auto goods = SkinPreview::Goods();
    // Both values are drawn on every call, needed or not, so the number and order of these draws
    // do not depend on the outcome. Swapping the two lines would change what a given random
    // sequence yields.
    const float humanDraw = engine::Random::Value();
    const float skinDraw = engine::Random::Value();
    auto* statistics = StatisticsManager::Instance();
    const bool firstGift = statistics && statistics->IsFirstGift();
    // The candidate skin is drawn only when a skin is due, so the draws stay as described.
    const ZestoShopGoods::ZestoShopGood* skin = nullptr;
    // The first gift asks for a skin whatever skinDraw says; later ones need it below
    // skinPrizeChance.
    if (goods && (skinDraw < skinPrizeChance || firstGift)) skin = DrawSkin(*goods, humanDraw, humanPrizeChance);
    // A drawn skin that has no matching shop item leaves item null, and the box falls back to
    // coins.
    item = skin ? SkinPreview::FindItem(shop.get(), skin->inventoryId) : nullptr;
    if (item) {
        rewardInfo = RewardInfo{};
        rewardInfo.isSkin = true;
        rewardInfo.shopItem = item;
        // Cleared only once a skin is in the box: a first gift that fell back to coins leaves the
        // flag set, so the next box tries for a skin again.
        if (statistics) statistics->SetIsFirstGift(false);
        return;
    }
    rewardInfo = RewardInfo{};
    rewardInfo.coinsCount = DrawCoins(firstCoinValue, secondsCoinValue, coinStep);
}

void PrizePopup::OnOpenClicked() {
    // A click counts only on a closed box that is not being left, when the base popup allows
    // hiding and no earlier attempt is still unanswered.
    if (isRewardAvailable || isLeaving_ || !IsHideAvailable() || purchasePending_) return;
    engine::Ref<PrizePopup> self(this);
    if (rewardInfo.isSkin && item) {
        if (!shop) return;
        // Set before the call, because the shop may answer within Purchase; set afterwards, it
        // would overwrite that answer and lock the box.
        purchasePending_ = true;
        // A video unlock answers false while its video is still running: the box stays pending
        // until the video grants the skin or the ad service says the video is over.
        const bool byVideo = isAdsReward && m_ads && m_ads->IsRewardedVideoAvailable();
        shop->Purchase(item, [self, byVideo](bool success) {
            if (!self) return;
            // A free box that fails can be tried again at once. A failed answer in the video case
            // keeps the lock, which a later success or one of the ad events subscribed in Awake
            // releases.
            if (success || !byVideo) self->purchasePending_ = false;
            // The test keeps a repeated success from revealing the prize twice.
            if (success && !self->isRewardAvailable) self->Reveal();
        }, !isAdsReward);
        return;
    }
    if (!isAdsReward) {
        Reveal();
        // Only coin prizes bring the bar back at opening; a skin leaves it hidden until OnDestroy.
        ShowCoinBar();
        return;
    }
    if (!m_ads) {
        engine::Log::Error("PrizePopup: no ad service to open the gift box");
        return;
    }
    // Raised before the request, so a callback that runs at once can lower it again.
    purchasePending_ = true;
    m_ads->TryShowRewardedVideo(
        [self] {
            if (self) self->purchasePending_ = false;
        },
        [self] {
            if (!self) return;
            self->purchasePending_ = false;
            // The reward may arrive after the player has left with the back key; the box then
            // stays closed and nothing is logged as done.
            if (self->isRewardAvailable || self->isLeaving_) return;
            AnalyticsManager::LogEvent("offer_gift_for_ad_done");
            self->Reveal();
            self->ShowCoinBar();
        },
        nullptr, [](const std::string&) {}, "gift_open");
}

// Activates the object and scales it up from almost nothing to 1 with the editor's duration and
// curve. The object is held by Ref as it may be destroyed before the popup; the getter then
// reports 1, the end value.
void PrizePopup::GrowIn(engine::GameObject* object) {
    if (!object) return;
    object->SetActive(true);
    engine::Transform& t = object->GetTransform();
    t.SetLocalScale(glm::vec3(kGrowFrom));
    engine::Ref<engine::GameObject> target(object);
    engine::TweenManager::To([target] { return target ? target->GetTransform().LocalScale().x : 1.f; },
                             [target](float s) {
                                 if (target) target->GetTransform().SetLocalScale(glm::vec3(s));
                             },
                             1.f, prizeAnimationInfo.duration)
        .SetEase(prizeAnimationInfo.curve)
        .SetId(static_cast<const void*>(this))
        .SetLink(LifeToken());
}

// Switches the box to its opened state and shows the prize drawn earlier. It does not check for a
// second call, so callers test isRewardAvailable first.
void PrizePopup::Reveal() {
    OnOpenPrize.Raise();
    // From here on OnNextClicked claims the prize instead of forfeiting it, and further open
    // clicks are ignored.
    isRewardAvailable = true;
    if (auto* closed = closedGift.Get()) closed->SetActive(false);
    if (auto* button = rewardButton.Get()) {
        button->SetEnabled(false);
        button->GetGameObject().SetActive(false);
    }
    if (auto* opened = openGift.Get()) opened->SetActive(true);
    if (rewardInfo.isSkin && item) {
        GrowIn(skinReward.Get());
        skinWindowDrawer.Draw(item, zestoShopSettings.Get());
        const bool ball = item->GetInventoryType() == Shop::InventoryType::Ball;
        AnalyticsManager::LogEvent(ball ? "BALL_BUY" : "CHARACTER_BUY",
                                   {CustomParameter(ball ? "ball_name" : "character_name", item->Name()),
                                    CustomParameter("currency_type", "gift"), CustomParameter("placement", "gift_screen")});
    } else {
        GrowIn(coinReward.Get());
        if (auto* text = coinTextReward.Get()) text->SetText(std::to_string(rewardInfo.coinsCount));
    }
    PopupEffects::PlayOnce(openPrizeEffectHandler.Path(), openPrizeEffectTransform.Get(), kOpenEffectLifeTime);
    if (rewardInfo.isSkin) PopupEffects::Loop(humanIdleEffectHandler.Path(), humanIdleEffectTransform.Get());
    else PopupEffects::Loop(coinIdleEffectHandler.Path(), coinIdleEffectTransform.Get());
}

void PrizePopup::OnNextClicked() {
    if (isLeaving_ || !IsHideAvailable()) return;
    // Set before any paying or hiding, so a second click or the back key during the coin flight
    // cannot claim again.
    isLeaving_ = true;
    if (!isRewardAvailable) {
        // Leaving a closed box forfeits its prize.
        AnalyticsManager::LogEvent("offer_gift_for_ad_skip");
        if (auto* skin = skinReward.Get()) skin->SetActive(false);
        Hide();
    } else {
        OnClaimPrize.Raise();
        if (rewardInfo.isSkin && item) {
            // The skin was already obtained through the shop's Purchase when the box opened;
            // claiming it only makes it the current ball or character skin.
            if (auto* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel()) {
                auto& profile = *statistics->UserProfileModel();
                if (item->GetInventoryType() == Shop::InventoryType::Ball) profile.SetCurrentBallSkinId(item->InventoryId());
                else profile.SetCurrentSkinId(item->InventoryId());
            }
            if (auto* skin = skinReward.Get()) skin->SetActive(false);
            Hide();
        } else {
            // The number still shown on the popup, separate from the prize itself. With 50 coins
            // and shares of 10 the text counts 40, 30, 20, 10, 0 as the flight reports them.
            screenReward = rewardInfo.coinsCount;
            engine::Ref<PrizePopup> self(this);
            UiManager* ui = UiManager::Instance();
            if (!ui) {
                engine::Log::Error("PrizePopup: no screen director to fly the coins; they are paid at once");
                // With no flight to run, the full amount goes straight into the wallet before the
                // popup hides.
                if (auto* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel())
                    statistics->UserProfileModel()->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(rewardInfo.coinsCount));
                Hide();
            } else {
                // The popup stays up during the flight, since its text counts the coins down, and
                // hides when the animation reports its end.
                StartRoutine(ui->StartCoinAnimation(coinAnimationInfo, rewardInfo.coinsCount,
                                                    [self] {
                                                        if (self) self->Hide();
                                                    },
                                                    [self](int share) {
                                                        if (!self) return;
                                                        self->screenReward -= share;
                                                        if (auto* text = self->coinTextReward.Get())
                                                            text->SetText(std::to_string(self->screenReward));
                                                    }));
            }
        }
    }
    // Reached on every way out. A button that has not appeared yet is covered by the isLeaving_
    // test in Start's delayed call.
    if (auto* next = nextButton.Get()) next->SetEnabled(false);
}

void PrizePopup::ShowCoinBar() {
    if (UiManager* ui = UiManager::Instance()) ui->NeedShowCoinBar();
    // The bar is no longer owed, so OnDestroy will not restore it a second time.
    coinBarHidden_ = false;
}

void PrizePopup::OnDestroy() {
    // A box left closed or holding a skin gives the coin bar back to the screen under it.
    if (coinBarHidden_) {
        if (UiManager* ui = UiManager::Instance()) ui->RestoreCoinBar();
    }
    // Done first among the releases, so no button or ad event can reach a half-dismantled popup.
    buttons_.clear();
    // The delayed call, the text fade and the grow-in all carry this pointer as their id, so one
    // call stops them.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    skinWindowDrawer.Destroy();
    // The shop is closed after the drawer that displayed its item has been destroyed.
    if (shop) shop->Close();
    shop = nullptr;
    BasePopup::OnDestroy();
}
