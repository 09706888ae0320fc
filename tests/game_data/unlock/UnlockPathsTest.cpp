/*
 * Buys skins through the shop for several kinds of price and compares the answers given to the
 * callback, the skins the model owns and the values saved in PlayerPrefs. Coin purchases settle
 * inside the call, a video purchase is answered again when its ad request succeeds, and a follow
 * purchase is granted when the application resumes, so the tests fire those events by hand.
 * Purchase returns the answers given so far, while lastAnswers points to the list that later
 * answers still reach. One test forks children that die partway through, to show that payment and
 * grant are saved together.
 */
#include "../DyingPreferences.h"
#include "../ShopFixture.h"

#include "support/TempFolder.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::PlayerPrefs;
using shop_test::Goods;
using shop_test::MakeRow;
using Shop::InventoryType;
using Shop::Impl::CoinCurrency;
using Shop::Impl::KeyCurrency;
using Cur = Goods::Currency;
using GT = Goods::GoodType;

class UnlockPathsTest : public shop_test::ShopFixture {
protected:
    // The URL opener and the reachability are set through static calls and would outlive the test,
    // which is why TearDown resets both. The network starts reachable because a follow unlock is
    // refused without it.
    void SetUp() override {
        ShopFixture::SetUp();
        urls = std::make_shared<engine::RecordingUrlOpener>();
        engine::Platform::SetUrlOpener(urls);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea);
        // The tests lean on these prices: 250 coins is approached from 249, and 3 keys is more
        // than the 2 put in the wallet later. There are two follow goods so that one request can
        // replace another.
        Build({MakeRow("coins", InventoryType::Human, GT::Alien, 9, Cur::Coin, 250),
               MakeRow("video", InventoryType::Human, GT::Zombie, 8, Cur::Ad, 1),
               MakeRow("keys", InventoryType::Human, GT::Ono, 7, Cur::Key, 3),
               MakeRow("follow", InventoryType::Human, GT::SquareMan, 6, Cur::Instagram, 0),
               MakeRow("follow2", InventoryType::Human, GT::Vantreoman, 5, Cur::Instagram, 0),
               MakeRow("challenge", InventoryType::Human, GT::Cowboy, 4, Cur::Challenge, 0),
               MakeRow("mission", InventoryType::Human, GT::Wizard, 3, Cur::SpecialMissions, 0)},
              {MakeRow("daily", InventoryType::Ball, GT::HeartBall, 2, Cur::Daily, 0)});
        instagram->SetGoodsTable(goods);
        shop->Open();
    }
    void TearDown() override {
        engine::Platform::Reset();
        engine::Application::Reset();
        ShopFixture::TearDown();
    }

    // Searches the model's inventory in memory, not the saved list, so the tests check the saved
    // ids separately.
    bool Owned(const std::string& id) const {
        for (auto& item : model->InventoryItems()) {
            if (item->InventoryId() == id) return true;
        }
        return false;
    }
    float Coins() const { return model->GetWallet<CoinCurrency>()->Amount(); }

    std::shared_ptr<engine::RecordingUrlOpener> urls;
};

TEST_F(UnlockPathsTest, CoinsArePaidBeforeTheGrantAndTooFewCoinsRefuse) {
    // UpdateWallet adds to the balance instead of setting it: 249 is one short of the price, and
    // the 1 added below makes exactly 250, which is enough and leaves 0.
    ASSERT_TRUE(model->UpdateWallet<CoinCurrency>(249));
    EXPECT_EQ(Purchase("coins"), std::vector<bool>{false});
    EXPECT_EQ(Coins(), 249.f);
    EXPECT_FALSE(Owned("coins"));

    ASSERT_TRUE(model->UpdateWallet<CoinCurrency>(1));
    // Ownership is read inside the callback, so the test fails if the buyer is told true before
    // the skin is in the inventory.
    bool ownedWhenTold = false;
    shop->Purchase(Listed("coins"), [&](bool ok) { ownedWhenTold = ok && Owned("coins"); }, false);
    EXPECT_TRUE(ownedWhenTold);
    EXPECT_EQ(Coins(), 0.f);
    // The default of -1 tells a saved 0 from a key that was not written.
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "coins");

    // Owned now: true again, nothing paid.
    ASSERT_TRUE(model->UpdateWallet<CoinCurrency>(300));
    EXPECT_EQ(Purchase("coins"), std::vector<bool>{true});
    EXPECT_EQ(Coins(), 300.f);
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "coins");
}

// The wallet is empty, so an unforced purchase would be refused. The forced one must leave the
// balance at 0, not take it to -250.
TEST_F(UnlockPathsTest, ForcedCoinPurchaseGrantsWithoutPayment) {
    EXPECT_EQ(Purchase("coins", true), std::vector<bool>{true});
    EXPECT_TRUE(Owned("coins"));
    EXPECT_EQ(Coins(), 0.f);
}

TEST_F(UnlockPathsTest, CoinsAreGivenBackWhenTheSkinCannotBeSaved) {
    ASSERT_TRUE(model->UpdateWallet<CoinCurrency>(300));
    // The balance write goes through, the id list write fails: the purchase is undone.
    prefs->fault = profile_test::FaultyPreferences::Fault::Drop;
    prefs->faultyKey = "player_inventory_items";
    EXPECT_EQ(Purchase("coins"), std::vector<bool>{false});
    EXPECT_FALSE(Owned("coins"));
    EXPECT_EQ(Coins(), 300.f);
    // The refund must reach the saved balance as well as the wallet, or 50 coins would be loaded
    // at the next start.
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count"), 300);
}

TEST_F(UnlockPathsTest, CoinPurchaseKilledHalfwayKeepsTheCoinsAndTheSkinTogether) {
    testsupport::TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        // A real file is used because its contents must survive the death of a process. The inner
        // scope closes this connection before the first fork.
        engine::SqlitePreferences file(path);
        file.SetInt("player_coins_count", 300);
    }
    auto rows = [] {
        return std::vector<shop_test::Row>{MakeRow("coins", InventoryType::Human, GT::Alien, 9, Cur::Coin, 250)};
    };
    // The payment and the grant each save the profile's five values; die after each write.
    for (int dieAfter = 1; dieAfter <= 10; ++dieAfter) {
        // Each child works on its own copy of the fixture, so its backend, shop and wallet leave
        // the parent's untouched; only the file is shared.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            PlayerPrefs::SetBackend(std::make_shared<gamedatatest::DyingPreferences>(path, dieAfter));
            Build(rows(), {});
            shop->Open();
            Purchase("coins");
            // Reached only if the purchase made fewer writes than dieAfter. The normal exit then
            // fails the WIFSIGNALED check, and _exit keeps the child from running the rest of the
            // test program.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "died after write " << dieAfter;
        // Opened only after waitpid has confirmed the death, and closed at the end of each round,
        // so this connection is not carried across the next fork.
        engine::SqlitePreferences file(path);
        // This holds even for dieAfter 10, when all the values have been written: the writes must
        // not count until the purchase as a whole is committed.
        EXPECT_EQ(file.GetInt("player_coins_count"), 300) << dieAfter;
        EXPECT_EQ(file.GetString("player_inventory_items"), "") << dieAfter;
    }

    // After ten interrupted attempts the same file must still allow a complete purchase: 300 - 250
    // leaves 50.
    PlayerPrefs::SetBackend(std::make_shared<engine::SqlitePreferences>(path));
    Build(rows(), {});
    shop->Open();
    EXPECT_EQ(Purchase("coins"), std::vector<bool>{true});
    shop->Close();
    PlayerPrefs::SetBackend(nullptr);
    engine::SqlitePreferences file(path);
    EXPECT_EQ(file.GetInt("player_coins_count"), 50);
    EXPECT_EQ(file.GetString("player_inventory_items"), "coins");
}

// Keys, challenge, mission gift and daily skins are granted as they are won, forced or not,
// without touching any balance.
TEST_F(UnlockPathsTest, GrantPathsNeedNoPayment) {
    // Two keys are fewer than the price of 3, so a grant that checked or charged the wallet would
    // show up here.
    ASSERT_TRUE(model->UpdateWallet<KeyCurrency>(2));
    const std::vector<std::pair<std::string, bool>> cases = {
        {"keys", false}, {"challenge", false}, {"mission", true}, {"daily", false}};
    for (const auto& [id, force] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Purchase(id, force), std::vector<bool>{true});
        EXPECT_TRUE(Owned(id));
    }
    EXPECT_EQ(model->GetWallet<KeyCurrency>()->Amount(), 2.f);
    EXPECT_EQ(Coins(), 0.f);
    // The ids are saved in the order they were granted, joined by commas.
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "keys,challenge,mission,daily");
}

TEST_F(UnlockPathsTest, VideoUnlockTellsFalseFirstThenTrueAfterTheVideo) {
    EXPECT_EQ(Purchase("video"), std::vector<bool>{false});
    ASSERT_EQ(ads->requests.size(), 1u);
    EXPECT_EQ(ads->requests[0].placement, "shop_unlock_for_ads");
    EXPECT_FALSE(Owned("video"));
    ads->requests[0].success();
    // The second success call stands for an ad that reports twice: it must add neither another
    // true nor a second "video" to the saved list.
    ads->requests[0].success();
    EXPECT_EQ(*lastAnswers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Owned("video"));
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "video");
    EXPECT_FALSE(Listed("video")->IsLocked());  // the open shop listed again
}

TEST_F(UnlockPathsTest, FailedOrCanceledVideoLeavesOnlyTheFalse) {
    EXPECT_EQ(Purchase("video"), std::vector<bool>{false});
    // All three ways for an ad to end without success are fired in turn, and none may add an
    // answer.
    ads->requests[0].error("-1");
    ads->requests[0].canceled();
    ads->requests[0].closed();
    EXPECT_EQ(*lastAnswers, std::vector<bool>{false});
    EXPECT_FALSE(Owned("video"));
}

TEST_F(UnlockPathsTest, ForcedVideoUnlockGrantsWithoutAVideo) {
    EXPECT_EQ(Purchase("video", true), std::vector<bool>{true});
    EXPECT_TRUE(ads->requests.empty());
    EXPECT_TRUE(Owned("video"));
}

TEST_F(UnlockPathsTest, FollowUnlockOpensThePageAndGrantsOnTheNextResume) {
    EXPECT_TRUE(Purchase("follow").empty());
    EXPECT_EQ(urls->Urls(), std::vector<std::string>{"https://example.org/follow"});
    // Keeps the first request's list, since the next Purchase makes lastAnswers point to another
    // one.
    auto first = lastAnswers;

    // A second request before the resume replaces the first, which is never told anything.
    EXPECT_TRUE(Purchase("follow2").empty());
    auto second = lastAnswers;
    // Raising true means going to the background, which must not grant anything; raising false is
    // the resume that does.
    StatisticsManager::OnApplicationPaused.Raise(true);
    EXPECT_TRUE(second->empty());
    StatisticsManager::OnApplicationPaused.Raise(false);
    EXPECT_EQ(*second, std::vector<bool>{true});
    EXPECT_TRUE(first->empty());
    EXPECT_TRUE(Owned("follow2"));
    EXPECT_FALSE(Owned("follow"));
    EXPECT_FALSE(instagram->HasPendingRequest());
    // A further resume finds no request pending, so the callback is not told a second time.
    StatisticsManager::OnApplicationPaused.Raise(false);
    EXPECT_EQ(*second, std::vector<bool>{true});
}

TEST_F(UnlockPathsTest, FollowUnlockWithoutNetworkOpensNothing) {
    EXPECT_TRUE(Purchase("follow").empty());
    auto pending = lastAnswers;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Purchase("follow2"), std::vector<bool>{false});
    EXPECT_EQ(*pending, std::vector<bool>{false});  // the pending request is told false but stays
    EXPECT_EQ(urls->Urls().size(), 1u);
    // The network is still unreachable here: it is checked when the page is to be opened, not when
    // the resume grants the skin.
    StatisticsManager::OnApplicationPaused.Raise(false);
    EXPECT_EQ(*pending, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Owned("follow"));
}

TEST_F(UnlockPathsTest, ItemWithoutAPriceIsRefused) {
    // The id is one the goods table knows, so the refusal comes from the missing price and not
    // from an unknown item.
    auto noPrice = std::make_shared<Shop::Impl::ZestoShopItem>(
        InventoryType::Human, "coins", "", Shop::ZestoShop::ZestoShopCategory::BuyWithCoins, nullptr, true, "", "");
    std::vector<bool> answers;
    EXPECT_FALSE(unlockManager->Unlock(noPrice, false, [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(unlockManager->Unlock(noPrice, false, nullptr) == false);  // no callback is fine
}

}  // namespace
