/*
 * Turns one shop item into the state of a tile's child objects. Draw looks the item up in the
 * goods table, picks icon tint, lock, price and progress bar from its lock state and currency, and
 * keeps its arguments so that ReDraw can repeat the work. ChallengeFill and DailyFill compute the
 * bar from the player's progress. Select and ShowAvailableForPurchase set marks that Draw turns
 * off, so they have to be called after it.
 */
#include "ui/shop/ShopListElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Ui::Screens::Shop {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// NaN would pass through std::clamp, so it becomes 0 here; an infinite value also gives 0, not 1.
float Clamp01(float value) { return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 0.f; }
}  // namespace

void ShopListElement::Fields(engine::FieldVisitor& v) {
    v.Field("blackColor", blackColor);
    v.Field("normalColor", normalColor);
    v.Field("LockState", LockState);
    v.Field("PriceHolder", PriceHolder);
    v.Field("ProgressBarObject", ProgressBarObject);
    v.Field("progressBarImage", progressBarImage);
    v.Field("challengeReward", challengeReward);
    v.Field("dailyReward", dailyReward);
    v.Field("goods", goods);
    v.Field("Cost", Cost);
    v.Field("Selection", Selection);
    v.Field("NormalIcon", NormalIcon);
    v.Field("AvailableForPurchase", AvailableForPurchase);
    v.Field("Instagram", Instagram);
}

void ShopListElement::Draw(std::shared_ptr<::Shop::IShopItem> skin, Currency currency,
                           const ::Shop::ZestoShop::ZestoShopSettings* settings) {
    _skin = std::move(skin);
    _currency = currency;
    _zestoShopSettings = settings;
    // The stored skin is already replaced at this point, but the child objects keep the look of
    // the previous draw.
    if (!_skin) {
        engine::Log::Error("{}: no skin to draw", Name());
        return;
    }
    const auto* table = goods.Get();
    const auto* row = table ? table->FindById(_skin->InventoryId()) : nullptr;
    if (!row) engine::Log::Error("{}: the skin '{}' is not in the goods table; drawn as a coin skin", Name(), _skin->InventoryId());
    const auto category = row ? row->category : ::Shop::ZestoShop::ZestoShopCategory::BuyWithCoins;
    const bool locked = _skin->IsLocked();

    const auto* categorySettings = settings ? settings->Find(category) : nullptr;
    if (NormalIcon) {
        // The dark tint needs a settings entry that allows it; without one a locked skin keeps the
        // normal color.
        NormalIcon->SetColor(locked && categorySettings && categorySettings->IsBlackIconAvailable ? blackColor : normalColor);
        NormalIcon->SetSprite(_skin->Icon());
    }
    SetShown(LockState, locked);
    SetShown(PriceHolder, locked && category == ::Shop::ZestoShop::ZestoShopCategory::BuyWithCoins && currency != Currency::Instagram);

    // The fill is looked up by the row's goodType, so an item without a row never shows a bar.
    bool progressShown = locked && row && (currency == Currency::Challenge || currency == Currency::Daily);
    float fill = 0.f;
    // ChallengeFill may clear progressShown, so it has to run before the bar object is switched.
    if (progressShown && currency == Currency::Challenge) fill = ChallengeFill(row->goodType, progressShown);
    if (progressShown && currency == Currency::Daily) fill = DailyFill(row->goodType);
    SetShown(ProgressBarObject, progressShown);
    if (progressShown && progressBarImage) progressBarImage->SetFillAmount(fill);

    if (Cost) Cost->SetText(fmt::format("{:.0f}", _skin->Cost()));
    SetShown(Selection, false);
    SetShown(AvailableForPurchase, false);
    SetShown(Instagram, currency == Currency::Instagram && locked);
}

void ShopListElement::ReDraw() { Draw(_skin, _currency, _zestoShopSettings); }

void ShopListElement::Select(bool isSelected) { SetShown(Selection, isSelected); }

void ShopListElement::ShowAvailableForPurchase(bool isAvailable) {
    SetShown(AvailableForPurchase, isAvailable && _currency != Currency::Instagram);
}

void ShopListElement::OnPointerClick(engine::ui::PointerEventData&) { SelectSkin.Raise(_skin); }

// Rows are in challenge order, so the first match at index 4 means 5 challenges. With 3 completed
// the fill is 3 / 5 = 0.6.
float ShopListElement::ChallengeFill(::Shop::ZestoShop::ZestoShopGoods::GoodType goodType, bool& shown) {
    const auto* table = challengeReward.Get();
    neededChallengesCount = 0;
    if (table) {
        const auto& rows = table->challengeRewardInfos;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].goodType == goodType && rows[i].inventoryType != ::Shop::InventoryType::None) {
                neededChallengesCount = static_cast<int>(i) + 1;
                break;
            }
        }
    }
    auto* levelManager = LevelManager::Instance();
    const int completed = levelManager ? levelManager->LastCompletedChallenge() : 0;
    // At exactly the needed count the bar stays, full; it is hidden only once the player is past
    // it.
    if (neededChallengesCount < completed) shown = false;
    // Zero means no matching row and would divide by zero below.
    if (neededChallengesCount == 0) return 0.f;
    return Clamp01(static_cast<float>(completed) / static_cast<float>(neededChallengesCount));
}

// The first day in the game counts as no progress: for index 4 and 3 days the fill is (3 - 1) / 4
// = 0.5.
float ShopListElement::DailyFill(::Shop::ZestoShop::ZestoShopGoods::GoodType goodType) const {
    const auto* table = dailyReward.Get();
    const int index = table ? table->DayIndexOf(goodType) : -1;
    // The first row (day 0) has nothing before it to fill toward.
    if (index <= 0) return 0.f;
    auto* statistics = StatisticsManager::Instance();
    const int days = statistics ? statistics->DaysInGame() : 0;
    return Clamp01(static_cast<float>(days - 1) / static_cast<float>(index));
}

}  // namespace Ui::Screens::Shop
