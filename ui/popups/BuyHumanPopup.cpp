/*
 * Offers one shop skin and carries the player's answer through to the profile. Awake opens the
 * shop and creates the preview, then Show picks the item, fills the labels and wires the buttons.
 * An unlock goes through the shop's Purchase and its callback to Unlocked, which makes the skin
 * the current one and hides the popup; a skip raises OnSkip and hides it. IsHideAvailable gates
 * both ways out, and OnDestroy drops the subscriptions, tweens, preview and shop.
 */
#include "ui/popups/BuyHumanPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/BackKey.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "ui/popups/PopupEffects.h"

#include <cmath>

using Shop::ZestoShop::ZestoShopGoods;

// The strings are the keys the visitor sees, so renaming a member leaves its key as it was unless
// the string is changed too.
void BuyHumanPopup::Fields(engine::FieldVisitor& v) {
    BasePopupFields(v);
    v.Field("buyButton", buyButton);
    v.Field("buyButtonLocalize", buyButtonLocalize);
    v.Field("deactivateInInstagramItemObjects", deactivateInInstagramItemObjects);
    v.Field("nextButton", nextButton);
    v.Field("nextText", nextText);
    v.Field("nextTextAnimationInfo", nextTextAnimationInfo);
    v.Field("delayForShow", delayForShow);
    v.Field("priseText", priseText);
    v.Field("plashkaObject", plashkaObject);
    v.Field("buyTextLocalize", buyTextLocalize);
    v.Field("skinObject", skinObject);
    v.Field("skinWindowDrawerPrefab", skinWindowDrawerPrefab);
    v.Field("zestoShopSettings", zestoShopSettings);
    v.Field("winIdleEffect", winIdleEffect);
    v.Field("idleEffectTransform", idleEffectTransform);
    v.Field("coinIdleEffect", coinIdleEffect);
    v.Field("coinIdleEffectTransform", coinIdleEffectTransform);
}

void BuyHumanPopup::Awake() {
    AnalyticsManager::LogEvent("offer_character_for_coins_show");
    zestoShop = SkinPreview::Shop();
    if (zestoShop) zestoShop->Open();
    // Show draws into this preview, so it has to be created by then.
    skinWindowDrawer.Create(skinWindowDrawerPrefab.Path());
    PopupEffects::Loop(winIdleEffect.Path(), idleEffectTransform.Get());
    PopupEffects::Loop(coinIdleEffect.Path(), coinIdleEffectTransform.Get());
}

void BuyHumanPopup::Show(std::any info, std::function<void()> hidedCallback) {
    // `info` is passed on as a copy because the next line still reads it; the callback is not
    // needed again and is moved.
    BasePopup::Show(info, std::move(hidedCallback));
    // The pointer form of any_cast yields null for an empty or differently typed `info` instead of
    // throwing. The popup's own record then keeps its null forcedShopItem, and the offer comes
    // from LevelManager.
    if (const auto* given = std::any_cast<BuyHumanPopupInfo>(&info)) buyHumanPopupInfo = *given;
    const bool forced = buyHumanPopupInfo.forcedShopItem != nullptr;
    if (forced) {
        bouthItem = buyHumanPopupInfo.forcedShopItem;
        if (auto* plate = plashkaObject.Get()) plate->SetActive(false);
    } else if (auto* levels = LevelManager::Instance()) {
        bouthItem = levels->ShopItemForHumanPopup();
    }
    if (!bouthItem) engine::Log::Error("BuyHumanPopup: no skin to offer");

    const auto goods = SkinPreview::Goods();
    // The condition groups as (bouthItem && goods), so a missing item or goods table gives a null
    // row, and the offer is then treated as an ordinary coin one.
    const auto* good = bouthItem && goods ? goods->FindById(bouthItem->InventoryId()) : nullptr;
    const bool instagram = good && good->currency == ZestoShopGoods::Currency::Instagram;
    const bool ball = bouthItem && bouthItem->GetInventoryType() == Shop::InventoryType::Ball;
    // Cost is rounded to the nearest whole number, not cut off: 249.6 shows as 250, where a bare
    // cast would show 249.
    if (auto* price = priseText.Get()) price->SetText(bouthItem ? std::to_string(static_cast<int>(std::lround(bouthItem->Cost()))) : "");
    skinWindowDrawer.Draw(bouthItem, zestoShopSettings.Get());

    if (auto* next = nextButton.Get()) buttons_.push_back(next->OnClick.Subscribe([this] { OnSkipClicked(); }));
    if (auto* buy = buyButton.Get()) buttons_.push_back(buy->OnClick.Subscribe([this] { OnUnlockClicked(); }));
    // Instagram is tested first, so a forced item whose goods row has that currency still reads
    // "Follow us"; other forced items read "GET" and the rest "UNLOCK".
    if (auto* label = buyButtonLocalize.Get())
        label->SetText(engine::Localization::Get(instagram ? "Follow us" : (forced ? "GET" : "UNLOCK")));
    if (instagram || forced)
        for (const auto& object : deactivateInInstagramItemObjects)
            if (auto* o = object.Get()) o->SetActive(false);
    if (auto* heading = buyTextLocalize.Get())
        heading->SetText(engine::Localization::Get(ball ? "BUY A NEW BALL!" : "BUY A NEW HERO!"));

    // The skip button works after a while, its label fading in.
    if (auto* text = nextText.Get()) {
        // Only the alpha is zeroed. The fade below starts from the label's current alpha, so this
        // makes it run from 0 to 1 and keeps the designer's colour.
        glm::vec4 color = text->Color();
        color.a = 0.f;
        text->SetColor(color);
    }
    if (auto* next = nextButton.Get()) next->SetEnabled(false);
    engine::Ref<BuyHumanPopup> self(this);
    // The delayed call can come due after the popup has gone, hence the weak-style check of `self`
    // before any member is touched. Both this call and the fade it starts carry the popup's
    // address as id, which is what lets OnDestroy kill them together.
    engine::TweenManager::DelayedCall(delayForShow, [self] {
        if (!self) return;
        if (auto* next = self->nextButton.Get()) next->SetEnabled(true);
        engine::ui::Text* text = self->nextText.Get();
        if (!text) return;
        engine::Ref<engine::ui::Text> label(text);
        // The label gets its own Ref because the getter and setter run on later frames. With the
        // label gone the getter reports the end value 1 and the setter does nothing.
        engine::TweenManager::To([label] { return label ? label->Color().a : 1.f; },
                                 [label](float a) {
                                     if (!label) return;
                                     glm::vec4 c = label->Color();
                                     c.a = a;
                                     label->SetColor(c);
                                 },
                                 1.f, self->nextTextAnimationInfo.duration)
            .SetEase(self->nextTextAnimationInfo.curve)
            .SetId(static_cast<const void*>(self.Get()))
            .SetLink(self->LifeToken());
    }).SetId(static_cast<const void*>(this)).SetLink(LifeToken());
}

void BuyHumanPopup::Update() {
    // The back key shares the skip button's handler, so it logs the skip and raises OnSkip as
    // well.
    if (engine::BackKey::WasPressedThisFrame()) OnSkipClicked();
}

void BuyHumanPopup::OnUnlockClicked() {
    // One unlock at a time, and none once the offer is taken or hiding.
    if (!IsHideAvailable() || purchasePending_ || unlocked_ || !bouthItem || !zestoShop) return;
    // Set before Purchase is called: if the answer came back inside that call, setting it
    // afterwards would leave the popup pending for good.
    purchasePending_ = true;
    const bool forced = buyHumanPopupInfo.forcedShopItem != nullptr;
    engine::Ref<BuyHumanPopup> self(this);
    // The callback holds a Ref, not `this`, as the shop may answer after the popup is destroyed. A
    // failed purchase only clears the pending flag, so the player can try again.
    zestoShop->Purchase(bouthItem, [self](bool success) {
        if (!self) return;
        self->purchasePending_ = false;
        if (success) self->Unlocked();
    }, forced);
}

void BuyHumanPopup::Unlocked() {
    // A repeated success answer stops here, so the profile write and the analytics event happen
    // once per popup.
    if (unlocked_) return;
    unlocked_ = true;
    const bool ball = bouthItem->GetInventoryType() == Shop::InventoryType::Ball;
    if (auto* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel()) {
        auto& profile = *statistics->UserProfileModel();
        // Balls and characters have separate current-skin slots; writing one leaves the other as
        // it was.
        if (ball) profile.SetCurrentBallSkinId(bouthItem->InventoryId());
        else profile.SetCurrentSkinId(bouthItem->InventoryId());
    }
    AnalyticsManager::LogEvent(ball ? "BALL_BUY" : "CHARACTER_BUY",
                               {CustomParameter(ball ? "ball_name" : "character_name", bouthItem->Name()),
                                CustomParameter("currency_type", "coin"), CustomParameter("placement", "human_screen")});
    Hide();
}

// Once hiding is unavailable nothing is logged or raised, so repeated presses count as a single
// skip.
void BuyHumanPopup::OnSkipClicked() {
    if (!IsHideAvailable()) return;
    AnalyticsManager::LogEvent("offer_character_for_coins_skip");
    OnSkip.Raise();
    Hide();
}

// The same check stands ahead of the base call so that a refused hide also leaves the preview in
// place. On an accepted one the skin goes as soon as the base call returns, without waiting for
// OnDestroy.
void BuyHumanPopup::Hide() {
    if (!IsHideAvailable()) return;
    BasePopup::Hide();
    if (auto* skin = skinObject.Get()) skin->SetActive(false);
    skinWindowDrawer.Destroy();
}

void BuyHumanPopup::OnDestroy() {
    // The click handlers capture a bare `this`, so they are dropped before the rest is taken down.
    buttons_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // Runs again after a normal Hide, and for the first time when the popup is destroyed without
    // one; SkinPreview::Destroy therefore has to accept repeated calls.
    skinWindowDrawer.Destroy();
    // Pairs with the Open in Awake.
    if (zestoShop) zestoShop->Close();
    zestoShop = nullptr;
    BasePopup::OnDestroy();
}
