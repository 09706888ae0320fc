/*
 * Checks the player profile as a pair: the model in memory and the preference keys it is saved
 * under. Most tests plant raw keys, let MakeModel read them, change something through the model
 * and then compare both sides. An accepted change is saved as a whole profile and announced by an
 * event, while a refused or failed one must leave the model, the store and the listeners
 * untouched. Building a second model over the same store stands for a restart. Later tests damage
 * the stored values or make the store itself fail.
 */
#include "../ProfileFixture.h"

#include "engine/core/Log.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/SpecialMissionCurrency.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopItem.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using engine::PlayerPrefs;
using profile_test::FaultyPreferences;
using Shop::Impl::CoinCurrency;
using Shop::Impl::KeyCurrency;

// The type matters only to callers that add or remove balls. It is not part of the saved list,
// which holds ids alone.
std::shared_ptr<Shop::Impl::ZestoShopItem> Item(const std::string& id,
                                                 Shop::InventoryType type = Shop::InventoryType::Human) {
    Shop::Impl::ZestoShopItem::Builder builder;
    builder.inventoryId = id;
    builder.inventoryType = type;
    return builder.Build();
}

// Keeps order and duplicates, both of which the tests compare.
std::vector<std::string> Ids(const Profile::ItemList& items) {
    std::vector<std::string> ids;
    for (auto& item : items) ids.push_back(item->InventoryId());
    return ids;
}

class ProfileModelTest : public profile_test::ProfileFixture {};

// A currency that the profile does not hold gives a null wallet, not one with an amount of 0.
TEST_F(ProfileModelTest, FirstStartHasDefaultsAndOwnsOnlyTheDefaultSkins) {
    auto model = MakeModel();
    EXPECT_EQ(model->GetWallet<CoinCurrency>()->Amount(), 0.f);
    EXPECT_EQ(model->GetWallet<KeyCurrency>()->Amount(), 0.f);
    EXPECT_EQ(model->CurrentSkinId(), "default_skin_id");
    EXPECT_EQ(model->CurrentBallSkinId(), "default_ball_skin_id");
    EXPECT_TRUE(model->InventoryItems().empty());
    EXPECT_EQ(model->GetWallet<Shop::Impl::SpecialMissionCurrency>(), nullptr);
    // Ownership: "default" anywhere, case-sensitive; otherwise a stored id.
    EXPECT_TRUE(model->HasItem(*Item("default_skin_id")));
    EXPECT_TRUE(model->HasItem(*Item("default_ball_skin_id")));
    EXPECT_TRUE(model->HasItem(*Item("ball_with_default_inside")));
    EXPECT_FALSE(model->HasItem(*Item("DEFAULT_hat")));
    EXPECT_FALSE(model->HasItem(*Item("human_alien")));
    // Reading writes nothing.
    EXPECT_EQ(prefs->Count(), 0u);
}

// From 20, a change of -30 is refused whole and not cut to 20. After adding 10 the same change is
// accepted and ends at exactly 0.
TEST_F(ProfileModelTest, WalletRefusesGoingBelowZeroAndSavesAcceptedChanges) {
    PlayerPrefs::SetInt("player_coins_count", 20);
    auto model = MakeModel();
    int events = 0;
    auto sub = model->OnWalletUpdated().Subscribe([&](std::shared_ptr<Shop::ICurrency>, float) { ++events; });

    EXPECT_FALSE(model->UpdateWallet<CoinCurrency>(-30));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count"), 20);
    // A save also writes the skin key, so its absence proves that no save was started.
    EXPECT_FALSE(PlayerPrefs::HasKey("current_skin"));  // nothing was written at all

    EXPECT_TRUE(model->UpdateWallet<CoinCurrency>(10));
    EXPECT_TRUE(model->UpdateWallet<CoinCurrency>(-30));
    EXPECT_EQ(model->GetWallet<CoinCurrency>()->Amount(), 0.f);
    // The default of -1 shows that the 0 was really stored.
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count", -1), 0);
    // A change of 0 still saves and raises.
    EXPECT_TRUE(model->UpdateWallet<CoinCurrency>(0));
    // Counts the +10, the -30 and the change of 0, but not the refused one.
    EXPECT_EQ(events, 3);
    // Every save writes all five keys.
    EXPECT_EQ(PlayerPrefs::GetString("current_skin"), "default_skin_id");
    EXPECT_EQ(PlayerPrefs::GetString("current_ball_skin"), "default_ball_skin_id");
    EXPECT_TRUE(PlayerPrefs::HasKey("player_inventory_items"));
    EXPECT_TRUE(PlayerPrefs::HasKey("current_keys_count"));
}

// A change replaces the wallet entry instead of editing it. The listener can therefore still read
// the old amount of 2 from the entry it is given, while the model already answers 3.
TEST_F(ProfileModelTest, WalletEventCarriesTheReplacedEntryAndTheChange) {
    PlayerPrefs::SetInt("current_keys_count", 2);
    auto model = MakeModel();
    float previousAmount = -1, change = -1, balanceSeen = -1;
    auto sub = model->OnWalletUpdated().Subscribe([&](std::shared_ptr<Shop::ICurrency> previous, float delta) {
        previousAmount = previous->Amount();
        change = delta;
        // The event is shared by all currencies, so a listener tells them apart by the entry's
        // class.
        EXPECT_NE(dynamic_cast<KeyCurrency*>(previous.get()), nullptr);
        balanceSeen = model->GetWallet<KeyCurrency>()->Amount();
    });
    EXPECT_TRUE(model->UpdateWallet<KeyCurrency>(1));
    EXPECT_EQ(previousAmount, 2.f);
    EXPECT_EQ(change, 1.f);
    EXPECT_EQ(balanceSeen, 3.f);
    EXPECT_EQ(PlayerPrefs::GetInt("current_keys_count"), 3);

    // A reset is announced like any other change, with the whole balance of 3 as a negative
    // amount.
    EXPECT_TRUE(model->ResetWallet<KeyCurrency>());
    EXPECT_EQ(change, -3.f);
    EXPECT_EQ(PlayerPrefs::GetInt("current_keys_count", -1), 0);
}

// Balances are floats in memory but integers in the store. A new model over the same store
// therefore reads 12 where 12.7 was added.
TEST_F(ProfileModelTest, FractionalAndHugeBalancesAreStoredTruncatedWithinRange) {
    auto model = MakeModel();
    EXPECT_TRUE(model->UpdateWallet<CoinCurrency>(12.7f));
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count"), 12);
    EXPECT_EQ(MakeModel()->GetWallet<CoinCurrency>()->Amount(), 12.f);

    // Converting a float beyond the integer range is undefined in C++, so the stored value has to
    // stop at the largest int.
    EXPECT_TRUE(model->UpdateWallet<CoinCurrency>(1e12f));
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count"), std::numeric_limits<int>::max());
}

// Adding does not check for an id that is already owned. The third call raises its event and puts
// the id in the list a second time.
TEST_F(ProfileModelTest, AddItemAppendsEvenDuplicatesAndSavesTheCommaJoinedList) {
    auto model = MakeModel();
    int inventoryEvents = 0;
    auto sub = model->OnInventoryUpdated().Subscribe([&] { ++inventoryEvents; });
    EXPECT_TRUE(model->AddItem(Item("human_alien")));
    EXPECT_TRUE(model->AddItem(Item("ball_star", Shop::InventoryType::Ball)));
    EXPECT_TRUE(model->AddItem(Item("human_alien")));
    EXPECT_EQ(inventoryEvents, 3);
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "human_alien,ball_star,human_alien");
    EXPECT_TRUE(model->HasItem(*Item("human_alien")));
}

// Commas at the start are dropped, but an empty entry between or after ids is kept as an item with
// an empty id. So a,,b loads as three items and ,,a,b as two.
TEST_F(ProfileModelTest, SavedIdListsLoadByTheirCommaRules) {
    struct Case {
        const char* saved;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {",a,b", {"a", "b"}},
        {",,a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
    };
    for (const auto& c : cases) {
        PlayerPrefs::SetString("player_inventory_items", c.saved);
        auto model = MakeModel();
        EXPECT_EQ(Ids(model->InventoryItems()), c.ids) << "saved: '" << c.saved << "'";
        for (auto& item : model->InventoryItems()) {
            // Only ids are saved, so the kind is lost and Human is assumed for every loaded item.
            EXPECT_EQ(item->GetInventoryType(), Shop::InventoryType::Human);
        }
    }
}

// The setters do not ask for ownership: human_alien and ball_star are accepted although neither
// was added. Setting the current value again still raises the event.
TEST_F(ProfileModelTest, SkinSettersRaiseAndSaveEvenForTheSameValue) {
    auto model = MakeModel();
    std::vector<std::string> humans, balls;
    auto s1 = model->OnHumanSkinUpdated().Subscribe([&](std::string id) { humans.push_back(id); });
    auto s2 = model->OnBallSkinUpdated().Subscribe([&](std::string id) { balls.push_back(id); });
    EXPECT_TRUE(model->SetCurrentSkinId("default_skin_id"));
    EXPECT_EQ(PlayerPrefs::GetString("current_skin"), "default_skin_id");
    EXPECT_TRUE(model->SetCurrentSkinId("human_alien"));
    EXPECT_TRUE(model->SetCurrentBallSkinId("ball_star"));
    EXPECT_EQ(humans, (std::vector<std::string>{"default_skin_id", "human_alien"}));
    EXPECT_EQ(balls, (std::vector<std::string>{"ball_star"}));
    EXPECT_EQ(PlayerPrefs::GetString("current_skin"), "human_alien");
    EXPECT_EQ(PlayerPrefs::GetString("current_ball_skin"), "ball_star");
}

// Removing the worn ball falls back to the default ball and leaves the human skin as it is.
// Removal works on stored items only, so a default skin counts as owned but cannot be removed.
TEST_F(ProfileModelTest, RemoveItemResetsTheCurrentSkinOfThatKind) {
    auto model = MakeModel();
    ASSERT_TRUE(model->AddItem(Item("ball_star", Shop::InventoryType::Ball)));
    ASSERT_TRUE(model->AddItem(Item("human_alien")));
    ASSERT_TRUE(model->SetCurrentBallSkinId("ball_star"));
    ASSERT_TRUE(model->SetCurrentSkinId("human_alien"));

    EXPECT_FALSE(model->RemoveItem(*Item("default_skin_id")));  // owned by rule, not stored
    EXPECT_FALSE(model->RemoveItem(*Item("human_missing")));
    EXPECT_TRUE(model->RemoveItem(*Item("ball_star")));
    EXPECT_EQ(model->CurrentBallSkinId(), "default_ball_skin_id");
    EXPECT_EQ(model->CurrentSkinId(), "human_alien");
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "human_alien");
    EXPECT_EQ(PlayerPrefs::GetString("current_ball_skin"), "default_ball_skin_id");
}

// Items read back from the saved list are all typed Human; the current skin of a removed id is
// still put back to its default.
TEST_F(ProfileModelTest, RemoveItemAfterARestartResetsTheCurrentBallToo) {
    {
        auto first = MakeModel();
        ASSERT_TRUE(first->AddItem(Item("ball_star", Shop::InventoryType::Ball)));
        ASSERT_TRUE(first->AddItem(Item("human_alien")));
        ASSERT_TRUE(first->SetCurrentBallSkinId("ball_star"));
        ASSERT_TRUE(first->SetCurrentSkinId("human_alien"));
    }
    auto model = MakeModel();
    std::vector<std::string> balls;
    auto sub = model->OnBallSkinUpdated().Subscribe([&](std::string id) { balls.push_back(id); });
    // The loaded item is typed Human while the argument says Ball. The reset must go by the id, or
    // the removed ball would stay worn.
    EXPECT_TRUE(model->RemoveItem(*Item("ball_star", Shop::InventoryType::Ball)));
    EXPECT_EQ(model->CurrentBallSkinId(), "default_ball_skin_id");
    // The fallback is announced once, so listeners showing the ball can follow.
    EXPECT_EQ(balls, std::vector<std::string>{"default_ball_skin_id"});
    EXPECT_EQ(PlayerPrefs::GetString("current_ball_skin"), "default_ball_skin_id");
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "human_alien");

    EXPECT_TRUE(model->RemoveItem(*Item("human_alien")));
    EXPECT_EQ(PlayerPrefs::GetString("current_skin"), "default_skin_id");
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "");
}

// Changes that cannot be kept as they are refused before anything is written: a balance that
// is not a finite number, an id that the comma-joined list would split.
TEST_F(ProfileModelTest, UnstorableChangesAreRefusedAndLogged) {
    PlayerPrefs::SetInt("player_coins_count", 5);
    PlayerPrefs::SetString("player_inventory_items", "human_alien");
    auto model = MakeModel();
    int events = 0;
    auto s1 = model->OnWalletUpdated().Subscribe([&](std::shared_ptr<Shop::ICurrency>, float) { ++events; });
    auto s2 = model->OnInventoryUpdated().Subscribe([&] { ++events; });
    engine::ScopedLogCapture log;
    // NaN compares false with everything, so a test for a balance below zero alone would let it
    // through. Positive infinity would pass such a test too.
    for (float amount : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(amount);
        EXPECT_FALSE(model->UpdateWallet<CoinCurrency>(amount));
    }
    EXPECT_FALSE(model->AddItem(Item("ball_a,ball_b", Shop::InventoryType::Ball)));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(model->GetWallet<CoinCurrency>()->Amount(), 5.f);
    EXPECT_EQ(Ids(model->InventoryItems()), std::vector<std::string>{"human_alien"});
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "human_alien");
    // One error for each of the three amounts and one for the id.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 4u);
}

// A save that fails is reported, undone in the model, logged, and leaves the store as it was.
TEST_F(ProfileModelTest, FailedSavesAreReportedAndLeaveModelAndStoreConsistent) {
    for (auto fault : {FaultyPreferences::Fault::Throw, FaultyPreferences::Fault::Drop}) {
        prefs->DeleteAll();
        // The fault is off while the starting values are planted, or the second round could not
        // store them.
        prefs->fault = FaultyPreferences::Fault::None;
        PlayerPrefs::SetInt("player_coins_count", 50);
        PlayerPrefs::SetString("player_inventory_items", "human_alien");
        auto model = MakeModel();
        int events = 0;
        auto s1 = model->OnWalletUpdated().Subscribe([&](std::shared_ptr<Shop::ICurrency>, float) { ++events; });
        auto s2 = model->OnInventoryUpdated().Subscribe([&] { ++events; });
        auto s3 = model->OnHumanSkinUpdated().Subscribe([&](std::string) { ++events; });

        prefs->fault = fault;
        // A throwing write fails after the balances were written, which must be put back; a
        // dropped write is caught by reading back.
        prefs->faultyKey = fault == FaultyPreferences::Fault::Throw ? "player_inventory_items" : "player_coins_count";
        engine::ScopedLogCapture log;
        EXPECT_FALSE(model->UpdateWallet<CoinCurrency>(-20));
        // The faulty key is moved to the one each change is about, so every operation meets its
        // own failure.
        prefs->faultyKey = "player_inventory_items";
        EXPECT_FALSE(model->AddItem(Item("ball_star", Shop::InventoryType::Ball)));
        prefs->faultyKey = "current_skin";
        EXPECT_FALSE(model->SetCurrentSkinId("human_alien"));

        // Events must wait for a successful save, since listeners cannot take back a change they
        // have already seen.
        EXPECT_EQ(events, 0);
        EXPECT_EQ(model->GetWallet<CoinCurrency>()->Amount(), 50.f);
        EXPECT_EQ(Ids(model->InventoryItems()), std::vector<std::string>{"human_alien"});
        EXPECT_EQ(model->CurrentSkinId(), "default_skin_id");
        EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count"), 50);
        EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), "human_alien");
        // Undoing a save also means removing keys that did not exist before it, not leaving
        // defaults behind.
        EXPECT_FALSE(PlayerPrefs::HasKey("current_skin"));
        EXPECT_FALSE(PlayerPrefs::HasKey("current_keys_count"));
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "Cant write profile data to disk"), 3u);

        // Once the store works again, changes go through.
        prefs->fault = FaultyPreferences::Fault::None;
        // Goes from 50 to 30, which shows that the failed attempt left no hidden deduction in the
        // model.
        EXPECT_TRUE(model->UpdateWallet<CoinCurrency>(-20));
        EXPECT_EQ(PlayerPrefs::GetInt("player_coins_count"), 30);
    }
}

// A saved value of the wrong kind or with garbage is read as absent and logged; the others
// load as saved and nothing is rewritten.
TEST_F(ProfileModelTest, UnusableSavedValuesAreTreatedAsAbsent) {
    // Plain function pointers suffice, because none of the lambdas captures anything.
    struct Case {
        const char* name;
        void (*store)();
        void (*check)(Profile::Impl::UserProfileModel&);
    };
    const std::vector<Case> cases = {
        {"items not a text", [] { PlayerPrefs::SetInt("player_inventory_items", 5); },
         [](Profile::Impl::UserProfileModel& m) { EXPECT_TRUE(m.InventoryItems().empty()); }},
        {"items with control characters", [] { PlayerPrefs::SetString("player_inventory_items", std::string("a\0b", 3)); },
         [](Profile::Impl::UserProfileModel& m) { EXPECT_TRUE(m.InventoryItems().empty()); }},
        {"coins not a number", [] { PlayerPrefs::SetString("player_coins_count", "lots"); },
         [](Profile::Impl::UserProfileModel& m) { EXPECT_EQ(m.GetWallet<CoinCurrency>()->Amount(), 0.f); }},
        {"negative keys", [] { PlayerPrefs::SetInt("current_keys_count", -4); },
         [](Profile::Impl::UserProfileModel& m) { EXPECT_EQ(m.GetWallet<KeyCurrency>()->Amount(), 0.f); }},
        {"skin not a text", [] { PlayerPrefs::SetFloat("current_skin", 1.5f); },
         [](Profile::Impl::UserProfileModel& m) { EXPECT_EQ(m.CurrentSkinId(), "default_skin_id"); }},
        {"empty ball skin", [] { PlayerPrefs::SetString("current_ball_skin", ""); },
         [](Profile::Impl::UserProfileModel& m) { EXPECT_EQ(m.CurrentBallSkinId(), "default_ball_skin_id"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        PlayerPrefs::SetInt("player_coins_count", 7);
        PlayerPrefs::SetString("player_inventory_items", "human_alien");
        // Runs after the good values are planted, so it can overwrite one of them.
        c.store();
        // Taken after the bad value is stored. An equal count later shows that loading neither
        // removes the bad key nor adds missing ones.
        const size_t storedKeys = prefs->Count();
        engine::ScopedLogCapture log;
        auto model = MakeModel();
        c.check(*model);
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1u);
        EXPECT_EQ(prefs->Count(), storedKeys);
        // The untouched values still load.
        if (std::string(c.name).find("coins") == std::string::npos) {
            EXPECT_EQ(model->GetWallet<CoinCurrency>()->Amount(), 7.f);
        }
    }
}

// Reading falls back to the default without changing what is stored. If a later goods table knows
// the id again, the player's choice is still there. An id of the other kind counts as unknown too,
// so a ball id is not accepted as a human skin.
TEST_F(ProfileModelTest, SavedSkinIdsThatNameNoSkinReadAsTheDefaultAndStayStored) {
    using Goods = Shop::ZestoShop::ZestoShopGoods;
    auto row = [](std::string id, Shop::InventoryType type) {
        Goods::ZestoShopGood r;
        r.inventoryId = std::move(id);
        r.inventoryType = type;
        return r;
    };
    // The table has no default rows. The last case still expects just one warning, so the default
    // ball id is accepted without being listed.
    auto goods = std::make_shared<Goods>(std::vector<Goods::ZestoShopGood>{row("zombie_id", Shop::InventoryType::Human)},
                                         std::vector<Goods::ZestoShopGood>{row("star_ball_id", Shop::InventoryType::Ball)});
    struct Case {
        const char* skin;
        const char* ball;
        const char* readSkin;
        const char* readBall;
        size_t warnings;
    };
    // Declared before the cases, which keep only a pointer into it.
    const std::string longId(5000, 'g');
    const Case cases[] = {
        {"zombie_id", "star_ball_id", "zombie_id", "star_ball_id", 0},
        {"ghost_id", "star_ball_id", "default_skin_id", "star_ball_id", 1},
        {"star_ball_id", "zombie_id", "default_skin_id", "default_ball_skin_id", 2},  // each of the other kind
        {longId.c_str(), "default_ball_skin_id", "default_skin_id", "default_ball_skin_id", 1},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("current_skin", c.skin);
        PlayerPrefs::SetString("current_ball_skin", c.ball);
        engine::ScopedLogCapture log;
        auto model = MakeModel();
        model->SetKnownSkins(goods);
        // Three reads of each skin show that the warning is tied to the stored id and not to the
        // reading.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(model->CurrentSkinId(), c.readSkin) << c.skin;
            EXPECT_EQ(model->CurrentBallSkinId(), c.readBall) << c.ball;
        }
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), c.warnings) << c.skin << ": once, not at every read";
        // The 5000-character id must not be copied whole into the log.
        for (const auto& record : log->Records()) EXPECT_LT(record.message.size(), 400u) << "the id is cut short";
        // An unrelated change still writes the skin keys, which is where a fallback value could
        // overwrite the stored id.
        ASSERT_TRUE(model->UpdateWallet<CoinCurrency>(5));  // saves the whole profile
        EXPECT_EQ(PlayerPrefs::GetString("current_skin"), c.skin) << "what is stored stays";
        EXPECT_EQ(PlayerPrefs::GetString("current_ball_skin"), c.ball);
    }
}

// Without a bound store there is no profile, so the wallet is null and changes are refused. Each
// refused change logs at least one error.
TEST_F(ProfileModelTest, OperationsBeforeBindFailWithoutTouchingTheStore) {
    auto model = MakeModel(false);
    engine::ScopedLogCapture log;
    EXPECT_FALSE(model->UpdateWallet<CoinCurrency>(5));
    EXPECT_FALSE(model->AddItem(Item("human_alien")));
    EXPECT_EQ(model->GetWallet<CoinCurrency>(), nullptr);
    EXPECT_EQ(prefs->Count(), 0u);
    EXPECT_GE(log->Count(engine::LogLevel::Error), 2u);
}

// Reads through the storage without a model. The wallets come first and the items follow in stored
// order, each entry ending in a comma. The separator before BallId then adds another, hence the
// double comma after b.
TEST_F(ProfileModelTest, ProfileTextForm) {
    PlayerPrefs::SetInt("player_coins_count", 3);
    PlayerPrefs::SetString("player_inventory_items", "a,b");
    auto storage = std::make_shared<Profile::Impl::PlayerPrefsStorage>();
    EXPECT_EQ(storage->Read()->ToString(),
              "SkinId: default_skin_id, Inventory: (Type: Shop.Impl.CoinCurrency, Amount: 3),"
              "(Type: Shop.Impl.AdCurrency, Amount: 0),(Type: Shop.Impl.KeyCurrency, Amount: 0),"
              "(Type: InstagramCurrency, Amount: 0),(Type: Shop.Impl.ChallengeCurrency, Amount: 0),a,b,, "
              "BallId: default_ball_skin_id");
}

}  // namespace
