#include "PopupsScene.h"

#include "engine/ui/Text.h"
#include "game_data/missions/BaseMission.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/rewards/DailyReward.h"
#include "ui/popups/DailyPopup.h"
#include "ui/popups/DailyPopupObject.h"
#include "ui/popups/MissionPopup.h"
#include "ui/popups/PrizePopup.h"

namespace popupstest {
namespace {

TEST(DailyCalendar, PagesHoldNineDaysFromTheClaimedCount) {
    struct Case { int claimed; int first; int last; };
    for (const Case c : {Case{0, 1, 9}, Case{8, 1, 9}, Case{9, 10, 18}, Case{17, 10, 18}, Case{18, 19, 27}, Case{-3, 1, 9}}) {
        SCOPED_TRACE(c.claimed);
        EXPECT_EQ(DailyPopup::DayOfTile(0, c.claimed), c.first);
        EXPECT_EQ(DailyPopup::DayOfTile(8, c.claimed), c.last);
    }
}

class DailyPopups : public PopupsScene {
protected:
    DailyPopup* ShowDaily(bool* closed = nullptr) {
        EXPECT_TRUE(popups->ShowDailyPopup([closed] {
            if (closed) *closed = true;
        }));
        Frame();
        return Open<DailyPopup>();
    }
    DailyPopupObject* Today(DailyPopup& daily) {
        for (const auto& tile : daily.dailyPopupObjects)
            if (tile && tile->IsSelected()) return tile.Get();
        return nullptr;
    }
    void NextDay() { wallClock->Advance(std::chrono::hours(24)); }
};

TEST_F(DailyPopups, EachCalendarDayPaysOnceAndAClockSetBackPaysNothing) {
    Frame();
    bool closed = false;
    DailyPopup* daily = ShowDaily(&closed);
    ASSERT_NE(daily, nullptr);
    DailyPopupObject* today = Today(*daily);
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->Day(), 1);
    Click(daily->GetGameObject(), "Claim");
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 1);
    const auto* done = analytics->events.empty() ? nullptr : &analytics->events.back();
    ASSERT_EQ(Count("daily_gift_done"), 1u);
    for (const auto& e : analytics->events)
        if (e.name == "daily_gift_done") EXPECT_EQ(e.parameters.at("day_gift"), 0);
    (void)done;

    EXPECT_FALSE(popups->IsDailyPopupAvailable()) << "claimed today";
    wallClock->Advance(-std::chrono::hours(48));
    EXPECT_FALSE(popups->IsDailyPopupAvailable()) << "a clock set back pays nothing";
    wallClock->Advance(std::chrono::hours(48 + 24));
    ASSERT_TRUE(popups->IsDailyPopupAvailable()) << "the next day";
    daily = ShowDaily();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(Today(*daily), nullptr);
    EXPECT_EQ(Today(*daily)->Day(), 2);
    wallClock->Advance(std::chrono::hours(72));  // skipped days count as one
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    EXPECT_EQ(statistics->DaysInGame(), 2);
}

TEST_F(DailyPopups, ASkinDayThatCannotUnlockClosesWithTheDayUnclaimed) {
    Frame();
    // A calendar whose first day names a coin-priced skin the player cannot pay for.
    const auto* row = Row(Shop::ZestoShop::ZestoShopGoods::Currency::Coin);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->price, 0.f);
    DailyReward table;
    table.dailyRewardInfos.resize(9);
    table.dailyRewardInfos[0].inventoryType = row->inventoryType;
    table.dailyRewardInfos[0].goodType = row->goodType;
    bool closed = false;
    ASSERT_TRUE(popups->ShowDailyPopup([&] { closed = true; }));
    DailyPopup* daily = Open<DailyPopup>();
    ASSERT_NE(daily, nullptr);
    for (const auto& tile : daily->dailyPopupObjects) tile->SetDailyReward(&table);
    Frame();
    ASSERT_NE(Today(*daily), nullptr);
    ASSERT_NE(Today(*daily)->Item(), nullptr);
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 0);
    EXPECT_TRUE(statistics->LastDailyOpenTime().empty());
    EXPECT_EQ(Count("daily_gift_done"), 0u);
    EXPECT_FALSE(Profile().HasItem(*row));
}

TEST_F(DailyPopups, ASkinDayUnlocksAndEquipsItsSkin) {
    Frame();
    statistics->SetDaysInGame(1);
    bool closed = false;
    DailyPopup* daily = ShowDaily(&closed);
    ASSERT_NE(daily, nullptr);
    DailyPopupObject* today = Today(*daily);
    ASSERT_NE(today, nullptr);
    ASSERT_NE(today->Item(), nullptr) << "day 2 of the shipped table is a skin";
    const auto item = today->Item();
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 2);
    EXPECT_TRUE(Profile().HasItem(*item));
    const bool ball = item->GetInventoryType() == Shop::InventoryType::Ball;
    EXPECT_EQ(ball ? Profile().CurrentBallSkinId() : Profile().CurrentSkinId(), item->InventoryId());
}

TEST_F(DailyPopups, AGiftDayClosesOnlyAfterItsGiftBox) {
    Frame();
    statistics->SetDaysInGame(2);  // day 3 is a gift box
    bool closed = false;
    DailyPopup* daily = ShowDaily(&closed);
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(Today(*daily)->IsGiftReward());
    Click(daily->GetGameObject(), "Claim");
    Frame();
    auto* gift = Open<PrizePopup>();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->IsAdsReward());
    Run(3.f);
    EXPECT_FALSE(closed);
    PressBack();
    Run(2.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 3);
}

}  // namespace
}  // namespace popupstest
