/*
 * Shows one calendar day and pays out its prize. Set works out today's number, loads the prize
 * through SetPrize and styles the tile as past, today or coming. SetPrize leaves its result in
 * `item`, `isGiftReward` and `coinCount`, and ClaimReward later reads them to choose the skin,
 * gift or coin path. All paths share the same callback contract, and the shop opened by the first
 * Set stays open until OnDestroy.
 */
#include "ui/popups/DailyPopupObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/rewards/DailyReward.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PrizePopupInfo.h"
#include "ui/popups/SkinPreview.h"
#include "ui/screens/UiManager.h"

#include <fmt/format.h>

namespace {

constexpr float kCoinEffectLifeTime = 2.f;

// Takes null, so unassigned prize objects can be passed straight in.
void Show(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The effect is decoration: a missing reference, anchor, pool or handler skips it silently and the
// claim carries on.
void PlayPooled(const engine::ResourceRef<engine::GameObject>& effect, engine::Transform* anchor, float lifeTime) {
    if (effect.Empty() || !anchor) return;
    const engine::GameObject* prototype = effect.Get();
    if (!prototype) return;
    auto* pool = PoolManager::Instance();
    if (auto* handler = pool ? pool->Pop<EffectHandler>(prototype, anchor->Position(), anchor) : nullptr) handler->PlayEffect(lifeTime);
}

}  // namespace

void DailyPopupObject::Fields(engine::FieldVisitor& v) {
    v.Field("dayText", dayText);
    v.Field("plashkaImage", plashkaImage);
    v.Field("plashkaNormalSprite", plashkaNormalSprite);
    v.Field("plashkaCurrentSprite", plashkaCurrentSprite);
    v.Field("selectedImage", selectedImage);
    v.Field("completedImage", completedImage);
    v.Field("ballPrize", ballPrize);
    v.Field("ballImage", ballImage);
    v.Field("humanPrize", humanPrize);
    v.Field("humanImage", humanImage);
    v.Field("giftPrize", giftPrize);
    v.Field("coinPrize", coinPrize);
    v.Field("coinText", coinText);
    v.Field("dailyReward", dailyReward);
    v.Field("collectCoinEffect", collectCoinEffect);
    v.Field("collectEffectTransform", collectEffectTransform);
    v.Field("collectSkinEffect", collectSkinEffect);
    v.Field("skinEffectTransform", skinEffectTransform);
    v.Field("collectSkinTime", collectSkinTime);
    v.Field("coinAnimationInfo", coinAnimationInfo);
}

void DailyPopupObject::OnDestroy() {
    // Drops the delayed end of a skin collection along with the tile, so its onDone does not run
    // afterwards.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (zestoShop) zestoShop->Close();
    zestoShop = nullptr;
}

void DailyPopupObject::Set(int day, int daysClaimed) {
    day_ = day;
    // Here daysInGame is today's day number, one more than the claimed count. With 3 days claimed
    // it is 4: days 1 to 3 are completed, day 4 is selected and day 5 onwards is still to come.
    daysInGame = daysClaimed + 1;
    // Opened once however often Set is called, to match the single Close in OnDestroy. It comes
    // before SetPrize, which searches this shop for the skin.
    if (!zestoShop) {
        zestoShop = SkinPreview::Shop();
        if (zestoShop) zestoShop->Open();
    }
    SetPrize(day);
    isSelected = day == daysInGame;
    // The number is put in after translation, so a translated text can place {0} where its
    // language needs it.
    const std::string dayLabel = fmt::format(fmt::runtime(engine::Localization::Get(DAY_LOCALIZE_TEXT)), day);
    if (auto* text = dayText.Get()) text->SetText(isSelected ? engine::Localization::Get(TODAY_LOCALIZE_TEXT) : dayLabel);
    if (auto* plate = plashkaImage.Get()) plate->SetSprite(isSelected ? plashkaCurrentSprite : plashkaNormalSprite);
    if (auto* selected = selectedImage.Get()) selected->SetEnabled(isSelected);
    if (auto* completed = completedImage.Get()) completed->SetEnabled(day < daysInGame);
}

void DailyPopupObject::SetPrize(int day) {
    // Everything from an earlier Set is cleared first; a leftover `item` would send a coin or gift
    // day down the skin path.
    isGiftReward = false;
    item = nullptr;
    inventoryType = Shop::InventoryType::None;
    coinCount = 0;
    for (auto* object : {ballPrize.Get(), humanPrize.Get(), giftPrize.Get(), coinPrize.Get()}) Show(object, false);
    // The override wins, then the assigned table; the default is loaded only when the reference is
    // empty, not when an assigned table fails to load.
    const DailyReward* table = rewardOverride_ ? rewardOverride_ : dailyReward.Empty() ? DailyReward::LoadDefault() : dailyReward.Get();
    if (!table) {
        engine::Log::Error("DailyPopupObject: no daily reward table");
        return;
    }
    // Days count from 1 but the table from 0, so day 1 reads entry 0.
    const DailyRewardDay prize = table->GetDayReward(day - 1);
    if (prize.kind == DailyRewardDay::Kind::Skin) {
        const auto goods = SkinPreview::Goods();
        const auto* good = goods ? goods->FindByGoodType(prize.goodType) : nullptr;
        // Null when the goods table has no such row or the shop does not list the skin; both cases
        // drop through to the coin branch at the end.
        item = good ? SkinPreview::FindItem(zestoShop.get(), good->inventoryId) : nullptr;
        if (item) {
            inventoryType = good->inventoryType;
            // Both images get the icon, though only one of their parents is shown below.
            for (auto* image : {ballImage.Get(), humanImage.Get()})
                if (image) image->SetSprite(item->Icon());
            Show(inventoryType == Shop::InventoryType::Ball ? ballPrize.Get() : humanPrize.Get(), true);
            return;
        }
        // A day naming a skin the shop does not list pays the coin rule's amount instead.
        engine::Log::Error("DailyPopupObject: day {} names a skin the shop does not list", day);
    }
    if (prize.kind == DailyRewardDay::Kind::Gift) {
        isGiftReward = true;
        Show(giftPrize.Get(), true);
        return;
    }
    // Reached by coin days and by skin days without an item, since neither matches the gift test
    // above.
    coinCount = prize.coins;
    Show(coinPrize.Get(), true);
    if (auto* text = coinText.Get()) text->SetText(std::to_string(coinCount));
}

void DailyPopupObject::ClaimReward(std::function<void()> onSecured, std::function<void(bool)> onDone) {
    // The item is tested first because a skin is the one prize whose unlock can fail; its
    // onSecured has to wait for the shop's answer.
    if (item) {
        CollectSkin(std::move(onSecured), std::move(onDone));
        return;
    }
    // Gifts and coins are secured before their popup or animation starts, so being interrupted
    // cannot leave the day unclaimed.
    if (onSecured) onSecured();
    if (isGiftReward) CollectGift(std::move(onDone));
    else CollectCoins(std::move(onDone));
}

void DailyPopupObject::CollectSkin(std::function<void()> onSecured, std::function<void(bool)> onDone) {
    if (!zestoShop) {
        if (onDone) onDone(false);
        return;
    }
    engine::Ref<DailyPopupObject> self(this);
    // Held through a shared_ptr so that all copies of the callback see one flag; a plain bool
    // captured by value would be separate in each copy. Only the first answer counts, which keeps
    // onSecured from running twice.
    auto answered = std::make_shared<bool>(false);
    zestoShop->Purchase(item, [self, onSecured, onDone, answered](bool success) {
        if (!self || *answered) return;
        if (!success) {
            *answered = true;
            if (onDone) onDone(false);
            return;
        }
        *answered = true;
        // The day is secured before the effect plays, and onDone follows only after the effect's
        // time.
        if (onSecured) onSecured();
        if (auto* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel()) {
            auto& profile = *statistics->UserProfileModel();
            if (self->inventoryType == Shop::InventoryType::Ball) profile.SetCurrentBallSkinId(self->item->InventoryId());
            else profile.SetCurrentSkinId(self->item->InventoryId());
        }
        PlayPooled(self->collectSkinEffect, self->skinEffectTransform.Get(), static_cast<float>(self->collectSkinTime));
        // Holds the calendar open for collectSkinTime, 2 by default, so the effect can be seen.
        // The id and link tie the wait to this tile.
        engine::TweenManager::DelayedCall(static_cast<float>(self->collectSkinTime), [onDone] {
            if (onDone) onDone(true);
        }).SetId(static_cast<const void*>(self.Get())).SetLink(self->LifeToken());
    }, false);
}

// The gift popup takes over from here, and its callback reports the end of the collection. With no
// PopupManager there is nothing to wait for and onDone runs at once.
void DailyPopupObject::CollectGift(std::function<void(bool)> onDone) {
    auto* popups = PopupManager::Instance();
    PrizePopupInfo info;
    info.isPrizeByAds = false;
    if (!popups || !popups->ShowGiftPopup([onDone] { if (onDone) onDone(true); }, info)) {
        if (!popups && onDone) onDone(true);
    }
}

void DailyPopupObject::CollectCoins(std::function<void(bool)> onDone) {
    PlayPooled(collectCoinEffect, collectEffectTransform.Get(), kCoinEffectLifeTime);
    UiManager* ui = UiManager::Instance();
    if (!ui) {
        // With no UiManager there is no coin animation, so the tile adds the whole amount to the
        // wallet itself and finishes immediately.
        if (auto* statistics = StatisticsManager::Instance(); statistics && statistics->UserProfileModel())
            statistics->UserProfileModel()->UpdateWallet<Shop::Impl::CoinCurrency>(static_cast<float>(coinCount));
        if (onDone) onDone(true);
        return;
    }
    engine::Ref<DailyPopupObject> self(this);
    StartRoutine(ui->StartCoinAnimation(coinAnimationInfo, coinCount,
                                        [onDone] {
                                            if (onDone) onDone(true);
                                        },
                                        [self](int share) {
                                            if (!self) return;
                                            // The tile counts down as shares leave it: from 50,
                                            // shares of 20 and 30 show 30 and then 0. CoinCount()
                                            // falls with it, so read the full prize before
                                            // claiming.
                                            self->coinCount -= share;
                                            if (auto* text = self->coinText.Get()) text->SetText(std::to_string(self->coinCount));
                                        }));
}
