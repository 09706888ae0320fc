/*
 * Checks the three prize tables: the daily calendar, the challenge rewards and the key chest. Most
 * tests fill a table by hand through MakeCalendar or KeyTable, ask it for rewards and compare them
 * with values worked out from the rules, including days, rows and ranges that the table does not
 * cover. Validation is tested apart from the drawing of prizes, by its count of problems and its
 * log messages. The content tests load the shipped assets and match prizes against the goods table
 * in both directions.
 */
#include "../ShopFixture.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/Resources.h"
#include "engine/platform/Random.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/rewards/DailyReward.h"
#include "game_data/rewards/GameKeyReward.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

namespace {

using GoodType = Shop::ZestoShop::ZestoShopGoods::GoodType;
using Kind = DailyRewardDay::Kind;
using Shop::InventoryType;

// Nine rows, days 0 to 8, paying 10, 20 and so on up to 90 coins, with three rows then replaced:
// day 2 is a gift and days 4 and 8 give skins. The caller owns the table and may change it
// further.
std::unique_ptr<DailyReward> MakeCalendar() {
    auto made = std::make_unique<DailyReward>();
    DailyReward& table = *made;
    for (int i = 0; i < 9; ++i) table.dailyRewardInfos.push_back({InventoryType::None, GoodType::DefaultMan, false, 10 * (i + 1)});
    table.dailyRewardInfos[2] = {InventoryType::None, GoodType::Cowboy, true, 0};
    table.dailyRewardInfos[4] = {InventoryType::Human, GoodType::Cowboy, true, 99};  // a skin row wins over the gift
    table.dailyRewardInfos[8] = {InventoryType::Ball, GoodType::StarBall, false, 0};
    table.startCoinCount = 200;
    table.additionalCoinCount = 25;
    return made;
}

TEST(RewardsDailyTest, EachDayGivesItsRowThenCoinsAndGiftsByTheRule) {
    const auto tablePtr = MakeCalendar();
    const DailyReward& table = *tablePtr;
    struct Case {
        int day;
        Kind kind;
        int coins;
    };
    // Past the nine rows each third day is a gift: 11, 14, 17 and so on. The other days pay 200
    // plus 25 for each earlier coin day after the table, and gift days do not raise the sum, so
    // day 12 pays 250. Before day 100 lie 91 such days, 9 to 99; 30 of them are gifts, which
    // leaves 61 raises and 1725 coins.
    const Case cases[] = {
        {0, Kind::Coins, 10},  {1, Kind::Coins, 20}, {2, Kind::Gift, 0},   {3, Kind::Coins, 40},
        {4, Kind::Skin, 0},    {7, Kind::Coins, 80}, {8, Kind::Skin, 0},   {9, Kind::Coins, 200},
        {10, Kind::Coins, 225}, {11, Kind::Gift, 0}, {12, Kind::Coins, 250}, {13, Kind::Coins, 275},
        {14, Kind::Gift, 0},   {15, Kind::Coins, 300}, {17, Kind::Gift, 0}, {100, Kind::Coins, 200 + 25 * 61},
    };
    for (const auto& c : cases) {
        const DailyRewardDay day = table.GetDayReward(c.day);
        EXPECT_EQ(day.kind, c.kind) << "day " << c.day;
        EXPECT_EQ(day.coins, c.coins) << "day " << c.day;
    }
    EXPECT_EQ(table.GetDayReward(4).inventoryType, InventoryType::Human);
    EXPECT_EQ(table.GetDayReward(8).goodType, GoodType::StarBall);
}

TEST(RewardsDailyTest, ShortTableOrNegativeDayFallsBackToCoinsWithAnError) {
    const auto tablePtr = MakeCalendar();
    DailyReward& table = *tablePtr;
    // Days 3 to 8 now belong to the calendar but have no row. Day 5 falls back to the start value
    // of 200 and logs an error.
    table.dailyRewardInfos.resize(3);
    engine::ScopedLogCapture log;
    const DailyRewardDay missing = table.GetDayReward(5);
    EXPECT_EQ(missing.kind, Kind::Coins);
    EXPECT_EQ(missing.coins, 200);
    EXPECT_EQ(table.GetDayReward(-1).coins, 10) << "a negative day is day 0";
    // One error for the missing row and one for the negative day. Counted before Validate, which
    // logs a message of its own.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(table.Validate("Daily.asset"), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Daily.asset: the daily reward table has 3 rows"));
}

TEST(RewardsDailyTest, VeryLateDayPaysTheHighestCoinsInsteadOfOverflowing) {
    const auto tablePtr = MakeCalendar();
    DailyReward& table = *tablePtr;
    // Over a billion coin days at 1000 coins each go far beyond an int, so the sum has to be
    // capped before it is narrowed. The chosen day is a coin day, since its distance from day 9
    // divides by three.
    table.additionalCoinCount = 1000;
    const DailyRewardDay day = table.GetDayReward(std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(day.kind, Kind::Coins);
    EXPECT_EQ(day.coins, std::numeric_limits<int>::max());
}

TEST(RewardsDailyTest, DayOfASkinIsItsFirstRow) {
    const auto tablePtr = MakeCalendar();
    const DailyReward& table = *tablePtr;
    // Cowboy stands in row 2 as a gift and in row 4 as a skin, so gift rows count in this search.
    // The index starts at 0, which is why a skin without a row gives -1.
    EXPECT_EQ(table.DayIndexOf(GoodType::Cowboy), 2) << "the first row with that good type, as the shop counts";
    EXPECT_EQ(table.DayIndexOf(GoodType::StarBall), 8);
    EXPECT_EQ(table.DayIndexOf(GoodType::Zombie), -1);
}

TEST(RewardsChallengeTest, CoinRowsPayCoinsWhateverTheirGoodType) {
    ChallengeReward table;
    // The first and second rows name the same good type, but the first has no inventory type and
    // is therefore a coin prize.
    table.challengeRewardInfos = {{GoodType::Ono, InventoryType::None, 150}, {GoodType::Ono, InventoryType::Human, 0},
                                  {GoodType::PlanetBall, InventoryType::Ball, 0}};
    ASSERT_NE(table.GetReward(0), nullptr);
    EXPECT_TRUE(table.GetReward(0)->IsCoinsOnly());
    EXPECT_FALSE(table.GetReward(1)->IsCoinsOnly());
    // Challenge numbers start at 1, so Ono in row 1 is challenge 2, and 0 is free to mean that no
    // challenge gives the skin.
    EXPECT_EQ(table.ChallengeNumberOf(GoodType::Ono), 2) << "the coin row does not name the skin";
    EXPECT_EQ(table.ChallengeNumberOf(GoodType::PlanetBall), 3);
    EXPECT_EQ(table.ChallengeNumberOf(GoodType::Zombie), 0);
    engine::ScopedLogCapture log;
    // Row indices just past the end and below zero both give null and log one error each, so a
    // caller has to test the result.
    EXPECT_EQ(table.GetReward(3), nullptr);
    EXPECT_EQ(table.GetReward(-1), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
}

TEST(RewardsChallengeTest, RowsThatPayNothingAreReportedWithTheirIndex) {
    ChallengeReward table;
    table.challengeRewardInfos = {{GoodType::Ono, InventoryType::Human, 0}, {GoodType::Ono, InventoryType::None, 0},
                                  {GoodType::Ono, InventoryType::None, -5}};
    engine::ScopedLogCapture log;
    EXPECT_EQ(table.Validate("C.asset"), 3u);
    // The messages name the row index counted from 0, not the challenge number, which is one
    // higher.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "C.asset: challenge reward row 1 is a coin prize without coins"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "C.asset: challenge reward row 2 pays negative coins"));
}

// Both chances sit in the middle of their range, so a test that changes just the coin range has no
// other fault in its table.
std::unique_ptr<GameKeyReward> KeyTable(float begin, float end, float step) {
    auto made = std::make_unique<GameKeyReward>();
    GameKeyReward& t = *made;
    t.beginCoinsValue = begin;
    t.endCoinsValue = end;
    t.step = step;
    t.skinChance = 0.5f;
    t.humanChance = 0.5f;
    return made;
}

TEST(RewardsKeyChestTest, CoinPrizesLieOnTheStepsOfTheRange) {
    struct Case {
        float begin, end, step;
        std::vector<int> values;
    };
    // Prizes start at begin and go up by step while they do not pass end: from 10 to 55 in tens,
    // 60 would be too high and 50 is the last. Truncation applies to the prize and not to the
    // running sum, so 2.5, 5, 7.5 and 10 pay 2, 5, 7 and 10.
    const Case cases[] = {
        {10, 50, 10, {10, 20, 30, 40, 50}},
        {10, 55, 10, {10, 20, 30, 40, 50}},  // a partial step is left out
        {5, 5, 10, {5}},
        {2.5f, 10, 2.5f, {2, 5, 7, 10}},     // each sum truncated
    };
    // A fixed seed makes the draws repeat from run to run. With at most five prizes, 400 draws
    // leave practically no chance that one is missed.
    engine::Random::InitState(7);
    for (const auto& c : cases) {
        const auto tablePtr = KeyTable(c.begin, c.end, c.step);
        const GameKeyReward& table = *tablePtr;
        EXPECT_EQ(table.CoinValues(), c.values);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(table.DrawCoins());
        // The set is ordered, so its content compares directly with the ascending list.
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), c.values) << "every prize, and only those";
    }
}

TEST(RewardsKeyChestTest, UnsteppableRangesPayTheBeginValueWithAnError) {
    struct Case {
        const char* name;
        float begin, end, step;
        int pays;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // None of these ranges can be walked from begin to end, so the begin value is the one prize
    // left. When begin itself is not a number the prize is 0, because converting such a float to
    // int is undefined in C++.
    const Case cases[] = {
        {"zero step", 10, 50, 0, 10},
        {"negative step", 10, 50, -10, 10},
        {"inverted range", 50, 10, 10, 50},
        {"step not a number", 10, 50, nan, 10},
        {"begin not a number", nan, 50, 10, 0},
    };
    for (const auto& c : cases) {
        const auto tablePtr = KeyTable(c.begin, c.end, c.step);
        const GameKeyReward& table = *tablePtr;
        engine::ScopedLogCapture log;
        EXPECT_EQ(table.DrawCoins(), c.pays) << c.name;
        EXPECT_EQ(table.CoinValues(), std::vector<int>{c.pays}) << c.name;
        // A single error although both DrawCoins and CoinValues have run. It is counted before
        // Validate, which logs its own problems.
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u) << c.name;
        EXPECT_GE(table.Validate("K.asset"), 1u) << c.name;
    }
}

TEST(RewardsKeyChestTest, ATinyStepStaysBounded) {
    // The range would hold about 1e15 steps. Adding them up one by one would not even end: from 32
    // upward, adding 1e-6 no longer changes a float. The list is therefore expected to stop at a
    // fixed bound.
    const auto tablePtr = KeyTable(0, 1e9f, 1e-6f);
    const GameKeyReward& table = *tablePtr;
    const int coins = table.DrawCoins();
    EXPECT_GE(coins, 0);
    EXPECT_LE(table.CoinValues().size(), 100001u);
}

TEST(RewardsKeyChestTest, ChancesDecideSkinAndKindAndTheFirstChestAlwaysHoldsASkin) {
    auto tablePtr = KeyTable(10, 50, 10);
    GameKeyReward& table = *tablePtr;
    table.skinChance = 0.f;
    table.humanChance = 1.f;
    engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        // With a skin chance of 0 the draw can give no skin, so the true result in the next line
        // comes from the first-chest argument alone.
        EXPECT_FALSE(table.DrawHasSkin(false));
        EXPECT_TRUE(table.DrawHasSkin(true));
    }
    table.humanChance = 0.f;
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(table.DrawIsHuman());

    table.skinChance = 1.5f;
    engine::ScopedLogCapture log;
    // One problem, for the skin chance. The human chance of 0 left over from above lies on the
    // edge of the range and is accepted.
    EXPECT_EQ(table.Validate("K.asset"), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "K.asset: skinChance 1.5 lies outside 0 to 1"));
}

TEST(RewardsContentTest, ShippedTablesLoadWithoutProblems) {
    // These tests use no fixture, so the asset types are registered here, before the first load
    // needs them.
    engine::ComponentRegistry::RegisterAsset<DailyReward>("DailyReward");
    engine::ComponentRegistry::RegisterAsset<ChallengeReward>("ChallengeReward");
    engine::ComponentRegistry::RegisterAsset<GameKeyReward>("GameKeyReward");
    engine::ComponentRegistry::RegisterAsset<Shop::ZestoShop::ZestoShopGoods>("ZestoShopGoods");
    // Drops tables that an earlier test may have loaded, so that they are read from their files
    // again while the log is being captured.
    engine::Resources::UnloadAll();
    engine::ScopedLogCapture log;
    auto* daily = DailyReward::LoadDefault();
    auto* challenge = ChallengeReward::LoadDefault();
    auto* keys = GameKeyReward::LoadDefault();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(challenge, nullptr);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_GE(daily->dailyRewardInfos.size(), 9u);

    auto goods = Shop::ZestoShop::ZestoShopGoods::LoadDefault();
    ASSERT_TRUE(goods && !goods->Goods().empty()) << "the shipped goods table";
    // The goods table is passed as a plain pointer and stays owned by the local variable. Without
    // it, as in the tests above, Validate looks at the rows alone.
    EXPECT_EQ(daily->Validate("DailyReward.asset", goods.get()), 0u);
    EXPECT_EQ(challenge->Validate("ChallengeReward.asset", goods.get()), 0u);
    engine::Resources::UnloadAll();
}

// Both ways between the goods table and the prize tables: every row gives a skin priced for
// that way of winning it, and every skin so priced has its row, or it could never be won.
TEST(RewardsContentTest, EveryPrizeSkinHasItsRowAndEveryRowGivesAPrizeSkin) {
    using shop_test::MakeRow;
    using Cur = Shop::ZestoShop::ZestoShopGoods::Currency;
    // Cowboy and Psycho are challenge skins; Redman, StarBall and HeartBall are daily skins. Alien
    // is sold for coins and serves as the wrong prize in both tables.
    const Shop::ZestoShop::ZestoShopGoods goods(
        {MakeRow("cowboy", InventoryType::Human, GoodType::Cowboy, 4, Cur::Challenge, 0),
         MakeRow("psycho", InventoryType::Human, GoodType::Psycho, 3, Cur::Challenge, 0),
         MakeRow("redman", InventoryType::Human, GoodType::Redman, 2, Cur::Daily, 0),
         MakeRow("alien", InventoryType::Human, GoodType::Alien, 1, Cur::Coin, 100)},
        {MakeRow("star", InventoryType::Ball, GoodType::StarBall, 2, Cur::Daily, 0),
         MakeRow("heart", InventoryType::Ball, GoodType::HeartBall, 1, Cur::Daily, 0)});

    ChallengeReward challenge;
    challenge.challengeRewardInfos = {{GoodType::Cowboy, InventoryType::Human, 0},
                                      {GoodType::DefaultMan, InventoryType::None, 100},
                                      {GoodType::Alien, InventoryType::Human, 0}};
    {
        engine::ScopedLogCapture log;
        // Two problems from one wrong row: Alien is not a challenge skin, and Psycho is left
        // without a challenge. Putting Psycho in the place of Alien settles both. The coin row is
        // not compared with the goods, although it names a good type.
        EXPECT_EQ(challenge.Validate("C.asset", &goods), 2u);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "C.asset: challenge reward row 2 gives Alien, which the shop prices as Coin"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "C.asset: no challenge gives the challenge skin Psycho"));
    }
    challenge.challengeRewardInfos[2] = {GoodType::Psycho, InventoryType::Human, 0};
    EXPECT_EQ(challenge.Validate("C.asset", &goods), 0u);

    auto daily = MakeCalendar();
    daily->dailyRewardInfos[4] = {InventoryType::Human, GoodType::Redman, false, 0};
    daily->dailyRewardInfos[8] = {InventoryType::Human, GoodType::Alien, false, 0};
    // This is row 9, and the calendar reads rows 0 to 8, so StarBall still counts as a skin that
    // no day gives.
    daily->dailyRewardInfos.push_back({InventoryType::Ball, GoodType::StarBall, false, 0});  // past the calendar
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(daily->Validate("D.asset", &goods), 3u);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "D.asset: daily reward row 8 gives Alien, which the shop prices as Coin"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "D.asset: no calendar day gives the daily skin StarBall"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "D.asset: no calendar day gives the daily skin HeartBall"));
    }
    // With StarBall and HeartBall on days 8 and 7 nothing is left to report. The extra row 9 is
    // still there, so rows past the calendar are not a problem in themselves.
    daily->dailyRewardInfos[8] = {InventoryType::Ball, GoodType::StarBall, false, 0};
    daily->dailyRewardInfos[7] = {InventoryType::Ball, GoodType::HeartBall, false, 0};
    EXPECT_EQ(daily->Validate("D.asset", &goods), 0u);
}

TEST(RewardsContentTest, AMistypedRowIsReportedWithItsFileAndRow) {
    DailyReward table;
    engine::ScopedLogCapture log;
    // The first row leaves out its good type and is accepted; the second names one that does not
    // exist. That makes one error, and its message must name both the asset and the list so the
    // row can be found.
    const auto errors = engine::JsonFieldReader::Read(
        table,
        nlohmann::json::parse(R"({"dailyRewardInfos": [{"coinAmount": 5}, {"goodType": "NoSuchSkin", "coinAmount": 5}]})"),
        "Rewards/Bad.asset", "DailyReward");
    EXPECT_EQ(errors, 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Rewards/Bad.asset"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "dailyRewardInfos"));
}

}  // namespace
