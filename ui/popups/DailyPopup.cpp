/*
 * Runs the daily calendar from filling its tiles to recording the claim. Start gives each tile its
 * day from the claimed-day count; a claim click finds today's tile and hands it two callbacks. The
 * first saves the day as claimed, the second closes the popup once the collection has ended. The
 * main screen's cross promo is hidden from Start to OnDestroy.
 */
#include "ui/popups/DailyPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "ui/popups/DailyPopupObject.h"
#include "ui/screens/UiManager.h"

#include <algorithm>

void DailyPopup::Fields(engine::FieldVisitor& v) {
    BasePopupFields(v);
    v.Field("dailyPopupObjects", dailyPopupObjects);
    v.Field("claimButton", claimButton);
}

int DailyPopup::DayOfTile(int tile, int daysClaimed) {
    // Integer division drops the remainder, giving the first day of the current page. With 12 days
    // claimed, 12 / 9 * 9 = 9, so tile 0 shows day 10 and tile 3 shows day 13, which is today.
    // With 9 claimed the page has already turned to days 10 to 18.
    return tile + std::max(daysClaimed, 0) / kDaysPerPage * kDaysPerPage + 1;
}

void DailyPopup::Start() {
    if (auto* director = UiManager::Instance()) director->HideMainScreenCrossPromo();
    if (auto* claim = claimButton.Get()) buttons_.push_back(claim->OnClick.Subscribe([this] { OnClaimClicked(); }));
    const auto* statistics = StatisticsManager::Instance();
    // Without statistics, or with a negative count, the calendar starts at day 1.
    const int claimed = statistics ? std::max(statistics->DaysInGame(), 0) : 0;
    for (size_t i = 0; i < dailyPopupObjects.size(); ++i)
        if (auto* tile = dailyPopupObjects[i].Get()) tile->Set(DayOfTile(static_cast<int>(i), claimed), claimed);
    AnalyticsManager::LogEvent("daily_gift_show");
}

void DailyPopup::MarkClaimed() {
    auto* statistics = StatisticsManager::Instance();
    if (!statistics) return;
    statistics->SetLastDailyOpenTime(std::to_string(StatisticsManager::ToBinary(engine::Platform::WallClock().LocalNow())));
    statistics->SetDaysInGame(statistics->DaysInGame() + 1);
    // The count was raised just above, so subtracting 1 logs the days claimed before this one:
    // going from 3 to 4 logs 3.
    AnalyticsManager::LogEvent("daily_gift_done", {CustomParameter("day_gift", statistics->DaysInGame() - 1)});
}

// Today's prize is collected, then the calendar closes. A coin or gift day counts as claimed at
// once; a skin day once its unlock succeeded, so a failed unlock closes the calendar with the
// day still to claim.
void DailyPopup::OnClaimClicked() {
    // claimed_ is not reset, so even a failed unlock allows no second try in this showing.
    if (claimed_ || !IsHideAvailable()) return;
    DailyPopupObject* today = nullptr;
    for (const auto& tile : dailyPopupObjects)
        if (tile && tile->IsSelected()) today = tile.Get();
    claimed_ = true;
    if (auto* claim = claimButton.Get()) claim->SetEnabled(false);
    if (!today) {
        engine::Log::Error("DailyPopup: no tile is today; nothing is claimed");
        Hide();
        return;
    }
    engine::Ref<DailyPopup> self(this);
    today->ClaimReward(
        [self] {
            // Saving here, not in the second callback, keeps the claim even if the popup is gone
            // before the collection effects end.
            if (self) self->MarkClaimed();
        },
        [self](bool collected) {
            if (!self) return;
            if (!collected) engine::Log::Error("DailyPopup: today's skin could not be unlocked; the day stays unclaimed");
            self->Hide();
        });
}

void DailyPopup::OnDestroy() {
    buttons_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (auto* director = UiManager::Instance()) director->ShowMainScreenCrossPromo();
    BasePopup::OnDestroy();
}
