// The popups between levels in the shipped game: the gift box and the coin bar, the daily reward
// offered again on a later day of one run, and the after-level chain past a daily reward that
// cannot be shown.
#include "ShippedGameFixture.h"

#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopCategory.h"
#include "gameplay/Level.h"
#include "ui/hud/CoinBar.h"
#include "ui/popups/DailyPopup.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/PrizePopup.h"
#include "ui/popups/PrizePopupInfo.h"
#include "ui/screens/EndScreen.h"

#include <string>
#include <vector>

namespace e2etest {
namespace {

class AfterLevelPopupsTest : public ShippedGameFixture {
protected:
    static bool CoinBarShown() { return Ui()->GetCoinBar() && Ui()->GetCoinBar()->IsShown(); }
    static float Coins() { return Model().GetWallet<Shop::Impl::CoinCurrency>()->Amount(); }
    // Every skin of the video category owned: a gift box then holds coins.
    static void OwnEveryVideoSkin() {
        auto shop = ServiceLocator::Instance()->Get<Shop::IShop>();
        shop->Open();
        for (const auto& item : shop->GetCategoryGoods(static_cast<int>(Shop::ZestoShop::ZestoShopCategory::BuyWithAds)))
            Model().AddItem(item);
        shop->Close();
    }
    // Back to the menu as a player gets there: a drag starts the level, an aim given up returns.
    void MenuAgain() {
        Level::OnGameStart.Raise();
        Seconds(1.f);
        Level::OnMenuAimingStopped.Raise();
        Seconds(1.f);
        ASSERT_EQ(Current(), ScreenType::Menu);
    }
};

// The gift box puts the coin bar away, shows it when coins are revealed (they fly into it) and
// leaves it to the menu under it when it goes. The chain's box comes while the end screen's claim
// switches to the menu, which shows the coin bar in the same moment.
TEST_F(AfterLevelPopupsTest, TheGiftBoxPutsTheCoinBarAwayAndBringsItBack) {
    struct Case {
        const char* what;
        bool afterAWin;  // else a free box over the menu, as the daily calendar opens it
        bool coins;      // else a skin
        bool open;       // else left closed
    };
    const Case cases[] = {
        {"a free box of coins", false, true, true},
        {"the chain's box of coins, for a video", true, true, true},
        {"the chain's box with a skin, for a video", true, false, true},
        {"the chain's box left closed", true, true, false},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shutdown();
        Boot([] { PlayedSave(5); }, "data" + std::to_string(++run));
        SetWallet(0.f, 0.f);
        if (c.coins) OwnEveryVideoSkin();
        else ASSERT_TRUE(StatisticsManager::Instance()->IsFirstGift());  // the first box holds a skin
        ASSERT_EQ(Current(), ScreenType::Menu);
        ASSERT_TRUE(CoinBarShown());

        if (c.afterAWin) {
            // Two won levels run the gift's count out; the second one's end screen is claimed.
            for (int i = 0; i < 2; ++i) Levels()->level->OnLevelComplete.Raise(LevelType::Game, 0);
            Seconds(2.f);
            auto* end = Screen<EndScreen>();
            ASSERT_NE(end, nullptr);
            ASSERT_TRUE(Tap(end->nextLevelButton));
            for (int i = 0; i < 300 && !OpenPopup<PrizePopup>(); ++i) Frames(1);
        } else {
            ASSERT_TRUE(Popups()->ShowGiftPopup({}, PrizePopupInfo{false}));
        }
        Frames(2);
        PrizePopup* box = OpenPopup<PrizePopup>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(CoinBarShown()) << "the box puts the coin bar away";
        Seconds(2.f);  // the leave button comes
        EXPECT_FALSE(CoinBarShown());
        if (c.open) {
            ASSERT_TRUE(Tap(box->rewardButton));
            Seconds(1.f);  // the video, when there is one
            ASSERT_TRUE(box->IsRewardAvailable());
            EXPECT_EQ(box->Reward().isSkin, !c.coins);
            EXPECT_EQ(CoinBarShown(), c.coins) << "coins are revealed with the coin bar, to fly into it";
        }
        const float before = Coins();
        const int prize = box->Reward().coinsCount;
        ASSERT_TRUE(Tap(box->nextButton));
        Seconds(4.f);
        EXPECT_EQ(OpenPopup<PrizePopup>(), nullptr);
        EXPECT_EQ(Current(), ScreenType::Menu);
        EXPECT_TRUE(CoinBarShown()) << "the menu under the box has its coin bar again";
        EXPECT_EQ(Coins(), before + (c.open && c.coins ? static_cast<float>(prize) : 0.f));
    }
}

TEST_F(AfterLevelPopupsTest, ADueDailyRewardIsOfferedAgainOnALaterDayOfOneRun) {
    Boot([] {
        ShippedGameFixture::PlayedSave(2);
        engine::PlayerPrefs::DeleteKey("LastDailyTime");  // never claimed
    });
    DailyPopup* daily = OpenPopup<DailyPopup>();
    ASSERT_NE(daily, nullptr) << "the first menu offers the reward";
    ASSERT_TRUE(Tap(daily->claimButton));
    Seconds(4.f);  // the day's coins fly
    ASSERT_EQ(OpenPopup<DailyPopup>(), nullptr);
    EXPECT_EQ(StatisticsManager::Instance()->DaysInGame(), 1);

    MenuAgain();
    EXPECT_EQ(OpenPopup<DailyPopup>(), nullptr) << "claimed today";

    wallClock->Advance(std::chrono::hours(12));  // 16:00 to 04:00 the next day, the game still running
    ASSERT_TRUE(Popups()->IsDailyPopupAvailable());
    MenuAgain();
    daily = OpenPopup<DailyPopup>();
    ASSERT_NE(daily, nullptr) << "the next day's first menu offers the next day's reward";
    ASSERT_TRUE(Tap(daily->claimButton));
    Seconds(6.f);
    EXPECT_EQ(StatisticsManager::Instance()->DaysInGame(), 2);
    MenuAgain();
    EXPECT_EQ(OpenPopup<DailyPopup>(), nullptr);
}

// A new player whose first daily reward is already on the screen (the menu offered it) ends a
// level with three keys: the chain's own daily reward is refused, and the chain goes on to the
// key chest instead of straight to the next level.
TEST_F(AfterLevelPopupsTest, TheChainGoesOnPastADailyRewardThatCannotBeShown) {
    Boot([] {
        ShippedGameFixture::PlayedSave(2);
        engine::PlayerPrefs::DeleteKey("LastDailyTime");
    });
    ASSERT_NE(OpenPopup<DailyPopup>(), nullptr);
    SetWallet(0.f, 3.f);
    std::vector<std::string> steps;
    auto watch = LevelManager::OnChainStep.Subscribe([&](const std::string& step) { steps.push_back(step); });
    EndScreen::OnNextLevel.Raise();
    Seconds(1.f);
    EXPECT_EQ(steps, (std::vector<std::string>{"daily", "key chest"}));
    EXPECT_NE(OpenPopup<GameKeyPopup>(), nullptr);
    EXPECT_NE(OpenPopup<DailyPopup>(), nullptr);
}

}  // namespace
}  // namespace e2etest
