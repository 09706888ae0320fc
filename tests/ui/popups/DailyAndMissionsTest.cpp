/*
 * Plays the daily reward and mission popups from opening to payout. The daily tests set the number
 * of claimed days, open the popup through the manager, click Claim, and check the close callback,
 * the day count and the profile. The mission tests create a MissionManager, raise a level creation
 * to fill its three missions, then set progress by hand and collect. Time matters in both: the
 * wall clock decides whether a reward is due, while Run plays the animations after which popups
 * close and coins arrive.
 */
#include "PopupsScene.h"

#include "engine/ui/Text.h"
#include "game_data/missions/BaseMission.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/rewards/DailyReward.h"
#include "ui/popups/DailyPopup.h"
#include "ui/popups/DailyPopupObject.h"
#include "ui/popups/MissionPopup.h"
#include "ui/popups/PrizePopup.h"
#include "ui/popups/UiMissionPanel.h"
#include "ui/screens/UiManager.h"

namespace popupstest {
namespace {

TEST(DailyCalendar, PagesHoldNineDaysFromTheClaimedCount) {
    struct Case { int claimed; int first; int last; };
    // The page changes with each full nine claimed days: the first day is claimed / 9 * 9 + 1 in
    // whole numbers. So 8 gives 1, 9 gives 10, 17 still gives 10 and 18 gives 19. A negative count
    // is treated as 0.
    for (const Case c : {Case{0, 1, 9}, Case{8, 1, 9}, Case{9, 10, 18}, Case{17, 10, 18}, Case{18, 19, 27}, Case{-3, 1, 9}}) {
        SCOPED_TRACE(c.claimed);
        EXPECT_EQ(DailyPopup::DayOfTile(0, c.claimed), c.first);
        EXPECT_EQ(DailyPopup::DayOfTile(8, c.claimed), c.last);
    }
}

class DailyPopups : public PopupsScene {
protected:
    DailyPopup* ShowDaily(bool* closed = nullptr) {
        // The flag is captured by pointer and written when the popup closes, so the caller's bool
        // must live until then. Without a pointer the callback does nothing.
        EXPECT_TRUE(popups->ShowDailyPopup([closed] {
            if (closed) *closed = true;
        }));
        Frame();
        return Open<DailyPopup>();
    }
    DailyPopupObject* Today(DailyPopup& daily) {
        // The selected tile is the day on offer. The result is null when no tile is selected, so
        // callers check it before use.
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
    // The second click lands on an already claimed day. The checks below expect one day counted
    // and one analytics event.
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 1);
    const auto* done = analytics->events.empty() ? nullptr : &analytics->events.back();
    ASSERT_EQ(Count("daily_gift_done"), 1u);
    // The event numbers days from zero, so the claim of day 1 reports 0.
    for (const auto& e : analytics->events)
        if (e.name == "daily_gift_done") EXPECT_EQ(e.parameters.at("day_gift"), 0);
    (void)done;

    EXPECT_FALSE(popups->IsDailyPopupAvailable()) << "claimed today";
    wallClock->Advance(-std::chrono::hours(48));
    EXPECT_FALSE(popups->IsDailyPopupAvailable()) << "a clock set back pays nothing";
    // Undoes the 48 hours and adds 24, which ends one day after the claim.
    wallClock->Advance(std::chrono::hours(48 + 24));
    ASSERT_TRUE(popups->IsDailyPopupAvailable()) << "the next day";
    daily = ShowDaily();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(Today(*daily), nullptr);
    EXPECT_EQ(Today(*daily)->Day(), 2);
    wallClock->Advance(std::chrono::hours(72));  // skipped days count as one
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    // The popup stayed open for three more days, yet the count goes from 1 to 2: a claim adds one
    // day, however much time has passed.
    EXPECT_EQ(statistics->DaysInGame(), 2);
}

TEST_F(DailyPopups, ASkinDayThatCannotUnlockClosesWithTheDayUnclaimed) {
    Frame();
    // A calendar whose first day names a coin-priced skin the player cannot pay for.
    const auto* row = Row(Shop::ZestoShop::ZestoShopGoods::Currency::Coin);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->price, 0.f);
    DailyReward table;
    // Nine entries, one for each tile of the page.
    table.dailyRewardInfos.resize(9);
    table.dailyRewardInfos[0].inventoryType = row->inventoryType;
    table.dailyRewardInfos[0].goodType = row->goodType;
    bool closed = false;
    ASSERT_TRUE(popups->ShowDailyPopup([&] { closed = true; }));
    DailyPopup* daily = Open<DailyPopup>();
    ASSERT_NE(daily, nullptr);
    // The tiles get the replacement table before the popup's first frame. The table is a local of
    // this test, so it outlives the popup that reads it.
    for (const auto& tile : daily->dailyPopupObjects) tile->SetDailyReward(&table);
    Frame();
    ASSERT_NE(Today(*daily), nullptr);
    ASSERT_NE(Today(*daily)->Item(), nullptr);
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 0);
    // No claim time is stored and the day count stays at 0, so the player can try the same day
    // again.
    EXPECT_TRUE(statistics->LastDailyOpenTime().empty());
    EXPECT_EQ(Count("daily_gift_done"), 0u);
    EXPECT_FALSE(Profile().HasItem(*row));
}

TEST_F(DailyPopups, ASkinDayUnlocksAndEquipsItsSkin) {
    Frame();
    // One day is already claimed, so the popup offers day 2.
    statistics->SetDaysInGame(1);
    bool closed = false;
    DailyPopup* daily = ShowDaily(&closed);
    ASSERT_NE(daily, nullptr);
    DailyPopupObject* today = Today(*daily);
    ASSERT_NE(today, nullptr);
    ASSERT_NE(today->Item(), nullptr) << "day 2 of the shipped table is a skin";
    // Taken before the claim, because the popup and its tiles go away when it closes.
    const auto item = today->Item();
    Click(daily->GetGameObject(), "Claim");
    Run(4.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 2);
    EXPECT_TRUE(Profile().HasItem(*item));
    const bool ball = item->GetInventoryType() == Shop::InventoryType::Ball;
    // Balls and character skins are equipped in separate slots, so the item's type decides which
    // id to compare.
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
    // Three seconds pass with the gift box still open. The daily popup's callback must wait for
    // the box, however long the player looks at it.
    Run(3.f);
    EXPECT_FALSE(closed);
    // Back closes the gift box, which lets the daily popup finish and run its callback.
    PressBack();
    Run(2.f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(statistics->DaysInGame(), 3);
}


// Opens the mission popup over a live MissionManager. Tests call MakeMissions first, because the
// missions appear only when a level is created after enough completions.
class MissionPopups : public PopupsScene {
protected:
    // The shipped missions, made as at the first level after the fourth completion.
    void MakeMissions() {
        Frame();
        statistics->SetLastCompletedLevel(10);
        missions = scene->CreateGameObject("Missions")->AddComponent<MissionManager>();
        Frame();
        // Raised after a frame, so the manager has started and is listening. The empty stage list
        // is enough for it to hand out missions.
        LevelManager::OnLevelCreated.Raise({});
        ASSERT_EQ(missions->CurrentMissions().size(), 3u);
    }
    MissionPopup* ShowMissions() {
        EXPECT_TRUE(popups->ShowMissions());
        Frame();
        return Open<MissionPopup>();
    }
    MissionManager* missions = nullptr;
};

TEST_F(MissionPopups, AFinishedMissionPaysItsCoinsOnceAndCountsTowardsTheGift) {
    MakeMissions();
    BaseMission* done = missions->CurrentMissions()[0].Get();
    ASSERT_NE(done, nullptr);
    done->SetProgress(0.5f);
    MissionPopup* popup = ShowMissions();
    ASSERT_NE(popup, nullptr);
    auto* collect = popup->GetGameObject().GetTransform().Find("Missions/Mission1/Collect");
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->GetGameObject().ActiveInHierarchy()) << "half done: nothing to collect";
    const int before = Coins();
    // Clicks the hidden button anyway, to show that the payout does not rest on the button being
    // out of sight.
    Click(popup->GetGameObject(), "Missions/Mission1/Collect");
    EXPECT_EQ(Coins(), before) << "an unfinished mission pays nothing";

    popup->Hide();
    Run(2.f);
    done->SetProgress(1.f);
    popup = ShowMissions();
    ASSERT_NE(popup, nullptr);
    // The assignment inside the check is intended: the first popup is closed, so the button has to
    // be found again in the new one.
    EXPECT_TRUE(collect = popup->GetGameObject().GetTransform().Find("Missions/Mission1/Collect"));
    EXPECT_TRUE(collect->GetGameObject().ActiveInHierarchy());
    // Read before the claim, because claiming replaces this mission with a new one.
    const int reward = done->CoinsReward();
    ASSERT_GT(reward, 0);
    Click(popup->GetGameObject(), "Missions/Mission1/Collect");
    Click(popup->GetGameObject(), "Missions/Mission1/Collect");
    Run(1.f);
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(missions->CompletedMissionsForGift(), 1);
    EXPECT_EQ(Count("mission_claimed"), 1u);
    ASSERT_EQ(missions->CurrentMissions().size(), 3u);
    // Looks the mission up by index again instead of using done, which is the mission that was
    // just replaced.
    EXPECT_LT(missions->CurrentMissions()[0]->Progress(), 1.f) << "the row holds a new mission";
}

TEST_F(MissionPopups, ACoinFlightThatOutlivesItsPopupStillPaysEveryCoin) {
    MakeMissions();
    auto* uiObject = scene->CreateGameObject("UI", popupParent->GetTransform().Parent());
    uiObject->AddComponent<engine::ui::RectTransform>();
    // The coin flight needs a UiManager with a coin prefab and a target to fly to. The manager's
    // own rectangle serves as the target.
    auto* ui = uiObject->AddComponent<UiManager>();
    ui->coinPrefab.SetPath("UI/Coin");
    ui->coinTarget = uiObject->GetComponent<engine::ui::RectTransform>();
    Frame();
    BaseMission* done = missions->CurrentMissions()[1].Get();
    ASSERT_NE(done, nullptr);
    done->SetProgress(1.f);
    MissionPopup* popup = ShowMissions();
    ASSERT_NE(popup, nullptr);
    const int before = Coins();
    const int reward = done->CoinsReward();
    Click(popup->GetGameObject(), "Missions/Mission2/Collect");
    // One frame lets the flight start, so the popup is destroyed while coins are still on their
    // way.
    Frame();
    engine::Lifecycle::Destroy(popup->GetGameObject());  // the popup goes while its coins are in the air
    Run(5.f);
    EXPECT_EQ(Coins(), before + reward);
    // The flight must also give input back, although the popup that started it no longer exists.
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

}  // namespace
}  // namespace popupstest
