/*
 * Checks how a goods table becomes the shop's listing and how that listing drives purchases and
 * the highlight badge. The fixtures build the shop from rows made by MakeRow; Open turns those
 * rows into items in display order, and an item carries the cost and locked state it had when its
 * listing was built. A purchase in an open shop builds new items, so the tests look an item up
 * again with Listed after a change instead of reusing the old pointer. The badge tests hand
 * category listings to the highlight manager, which weighs them against the wallet and the viewed
 * ids saved in PlayerPrefs.
 */
#include "../ShopFixture.h"

#include "engine/core/Log.h"
#include "game_data/shop/AvailableItemsHighlightManager.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/DailyRewardCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/ZestoShopItem.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using shop_test::Goods;
using shop_test::MakeRow;
using Shop::InventoryType;
using Shop::ZestoShop::ZestoShopCategory;
using Cur = Goods::Currency;
using GT = Goods::GoodType;

class ShopListingTest : public shop_test::ShopFixture {
protected:
    // The rows are not in place order (5, 9, 1 and 7, 20), so a listing that kept the table's
    // order would fail. h1 and b7 have a price of 100 although their currencies charge nothing.
    void SetUp() override {
        ShopFixture::SetUp();
        Build({MakeRow("h5", InventoryType::Human, GT::Alien, 5, Cur::Coin, 100),
               MakeRow("h9", InventoryType::Human, GT::Pirate, 9, Cur::Key, 0, ZestoShopCategory::BuyWithKeys),
               MakeRow("h1", InventoryType::Human, GT::Wizard, 1, Cur::Daily, 100, ZestoShopCategory::Legendary)},
              {MakeRow("b7", InventoryType::Ball, GT::StarBall, 7, Cur::SpecialMissions, 100, ZestoShopCategory::Legendary),
               MakeRow("default_ball_skin_id", InventoryType::Ball, GT::DefaultBall, 20, Cur::Coin, 0)});
    }

    // Reduces a listing to its ids, so that membership and order are compared in one expectation.
    std::vector<std::string> ListedIds(const std::vector<std::shared_ptr<Shop::IShopItem>>& items) const {
        std::vector<std::string> ids;
        for (auto& item : items) ids.push_back(item->InventoryId());
        return ids;
    }
};

TEST_F(ShopListingTest, ListsCharactersThenBallsByPlaceWithPricesAndLockedState) {
    EXPECT_TRUE(shop->GetCategoryGoods(0).empty());  // nothing before Open
    int updates = 0;
    auto sub = shop->OnShowRoomUpdated().Subscribe([&] { ++updates; });
    shop->Open();
    EXPECT_EQ(updates, 1);
    // Characters come before balls, and within each kind the higher place comes first: 9, 5, 1,
    // then 20, 7. The default ball's 20 does not lift it above the characters.
    EXPECT_EQ(ListedIds(shop->Goods()), (std::vector<std::string>{"h9", "h5", "h1", "default_ball_skin_id", "b7"}));
    // The asset's own lists keep their order.
    EXPECT_EQ(goods->HumanGoods()[0].inventoryId, "h5");

    auto h5 = Listed("h5");
    EXPECT_EQ(h5->Cost(), 100.f);
    EXPECT_EQ(h5->Name(), "h5 name");
    EXPECT_EQ(h5->Icon(), "Shop/Icons/h5");
    EXPECT_TRUE(h5->IsLocked());
    EXPECT_FALSE(Listed("default_ball_skin_id")->IsLocked());
    // Daily and mission-gift skins cost nothing whatever the row's price.
    EXPECT_EQ(Listed("h1")->Cost(), 0.f);
    EXPECT_EQ(Listed("b7")->Cost(), 0.f);

    // A category is a filter over the full listing: it keeps that order and can mix characters
    // with balls.
    EXPECT_EQ(ListedIds(shop->GetCategoryGoods(static_cast<int>(ZestoShopCategory::Legendary))),
              (std::vector<std::string>{"h1", "b7"}));
    EXPECT_EQ(ListedIds(shop->GetCategoryGoods(0)), (std::vector<std::string>{"h5", "default_ball_skin_id"}));
}

TEST_F(ShopListingTest, PriceKindsMapToTheirCurrencyClasses) {
    auto price = [](Cur currency) {
        return Shop::Impl::ZestoGoodsInventory::CreatePrice(
            MakeRow("x", InventoryType::Human, GT::Alien, 0, currency, 100));
    };
    EXPECT_NE(dynamic_cast<Shop::Impl::KeyCurrency*>(price(Cur::Key).get()), nullptr);
    EXPECT_NE(dynamic_cast<Shop::Impl::DailyRewardCurrency*>(price(Cur::Daily).get()), nullptr);
    // A currency value the mapping does not know, here 42, falls back to coins and keeps the row's
    // amount.
    auto unknown = price(static_cast<Cur>(42));
    ASSERT_NE(dynamic_cast<Shop::Impl::CoinCurrency*>(unknown.get()), nullptr);
    EXPECT_EQ(unknown->Amount(), 100.f);
}

TEST_F(ShopListingTest, PurchaseRebuildsTheListWithNewItemsWhileOpen) {
    shop->Open();
    // UpdateWallet adds to the balance. 100 is exactly the cost of h5, so a balance equal to the
    // price is enough.
    ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(100));
    auto before = Listed("h5");
    int updates = 0;
    auto sub = shop->OnShowRoomUpdated().Subscribe([&] { ++updates; });
    EXPECT_EQ(Purchase("h5"), std::vector<bool>{true});
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Listed("h5")->IsLocked());
    EXPECT_TRUE(before->IsLocked());  // an item of an earlier listing keeps its state
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "h5");

    // Closed, the list no longer follows the profile.
    shop->Close();
    ASSERT_TRUE(model->AddItem(Listed("h9")));
    EXPECT_EQ(updates, 1);
    // The model owns h9 by now, but the closed shop still holds the listing built by the purchase.
    EXPECT_TRUE(Listed("h9")->IsLocked());
}

TEST_F(ShopListingTest, PurchaseOfAnItemMissingFromTheInventoryAnswersFalse) {
    shop->Open();
    // The item is locked and costs 0, so neither ownership nor a short balance can explain the
    // refusal.
    auto stranger = std::make_shared<Shop::Impl::ZestoShopItem>(
        InventoryType::Human, "not_in_table", "x", ZestoShopCategory::BuyWithCoins,
        std::make_shared<Shop::Impl::CoinCurrency>(0.f), true, "", "");
    std::vector<bool> answers;
    engine::ScopedLogCapture log;
    shop->Purchase(stranger, [&](bool ok) { answers.push_back(ok); }, true);
    shop->Purchase(nullptr, [&](bool ok) { answers.push_back(ok); }, false);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(model->InventoryItems().empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "refused"), 2u);
}

class BadgeTest : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // A follow skin sits on the coin pages too; its cost of 0 is no coin price and never
        // counts as affordable.
        Build({MakeRow("coin_skin", InventoryType::Human, GT::Alien, 2, Cur::Coin, 100),
               MakeRow("cheap_owned", InventoryType::Human, GT::Farmer, 1, Cur::Coin, 10),
               MakeRow("follow_skin", InventoryType::Human, GT::SquareMan, 3, Cur::Instagram, 0)},
              {});
        // The skin is owned before the shop opens, so the first listing already shows it unlocked.
        ASSERT_TRUE(model->AddItem(std::make_shared<Shop::Impl::ZestoShopItem>(
            InventoryType::Human, "cheap_owned", "", ZestoShopCategory::BuyWithCoins, nullptr, false, "", "")));
        shop->Open();
        badge = std::make_shared<Managers::AvailableItemsHighlightManager>(model);
    }
    std::shared_ptr<Managers::AvailableItemsHighlightManager> badge;
};

TEST_F(BadgeTest, AnnouncesAnAffordableLockedSkinOnce) {
    ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(99));
    // With 99 coins coin_skin (100) is out of reach, while cheap_owned (10) is within reach but
    // unlocked. One more coin makes coin_skin count.
    EXPECT_FALSE(badge->HasAvailableItems(shop->GetCategoryGoods(0)));  // too dear; the owned one does not count
    ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(1));
    EXPECT_TRUE(badge->HasAvailableItems(shop->GetCategoryGoods(0)));

    badge->CommitViewedItems(shop->GetCategoryGoods(0));
    // The comma goes in front of the appended id, so a list that starts empty begins with one.
    EXPECT_EQ(PlayerPrefs::GetString("viewed_available_items_inventory_ids"), ",coin_skin");
    EXPECT_FALSE(badge->HasAvailableItems(shop->GetCategoryGoods(0)));

    // The balance falls from 100 to 0 and rises to 500. Becoming affordable again does not clear
    // the viewed mark, and a second commit does not store the id twice.
    ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(-100));
    ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(500));
    EXPECT_FALSE(badge->HasAvailableItems(shop->GetCategoryGoods(0)));
    badge->CommitViewedItems(shop->GetCategoryGoods(0));
    EXPECT_EQ(PlayerPrefs::GetString("viewed_available_items_inventory_ids"), ",coin_skin");
}

TEST_F(BadgeTest, AnUnusableViewedListCountsAsEmpty) {
    // An int sits under a key that is read as a string. The read warns and yields no ids, so
    // coin_skin still counts as new, and the commit replaces the 3 with a proper list.
    PlayerPrefs::SetInt("viewed_available_items_inventory_ids", 3);
    ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(100));
    engine::ScopedLogCapture log;
    EXPECT_TRUE(badge->HasAvailableItems(shop->GetCategoryGoods(0)));
    EXPECT_GE(log->Count(engine::LogLevel::Warning, "viewed_available_items_inventory_ids"), 1u);
    badge->CommitViewedItems(shop->GetCategoryGoods(0));
    EXPECT_EQ(PlayerPrefs::GetString("viewed_available_items_inventory_ids"), ",coin_skin");
}

}  // namespace
