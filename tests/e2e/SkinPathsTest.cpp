// Every skin of the shipped goods table can be had: each price kind has its way in the game, and
// each row is placed where that way finds it (a shop page with its button, the key chest's
// category, a challenge that the game ships a level for, a day of the calendar, the special
// event's prize).
#include "app/GameStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game_data/missions/MissionManager.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/rewards/DailyReward.h"
#include "game_data/rewards/GameKeyReward.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "gameplay/Generator.h"
#include "gameplay/LevelManager.h"
#include "support/TempFolder.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/shop/ShopWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace {

using Goods = Shop::ZestoShop::ZestoShopGoods;
using Category = Shop::ZestoShop::ZestoShopCategory;
using Row = Goods::ZestoShopGood;
using Ui::Screens::Shop::ShopWindow;

// Each test gets its own data folder and a freshly prepared game; the engine is a local of the
// test, so it is gone before the destructor resets the platform.
class SkinPathsTest : public ::testing::Test {
protected:
    SkinPathsTest() {
        app::AppOptions options;
        options.dataDir = dataDir.Path().string();
        options.logLevel = "warning";
        prepared = app::PrepareGame(options);
    }
    ~SkinPathsTest() override {
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Platform::Reset();
    }
    testsupport::TempFolder dataDir{"zesto-skin-paths"};
    bool prepared = false;
};

TEST_F(SkinPathsTest, EverySkinOfTheGoodsTableHasAWayToBeUnlockedForItsPriceKind) {
    ASSERT_TRUE(prepared);
    engine::ManualClock clock;
    engine::Engine engine(clock);
    // The mission and level managers read below come from this scene, so it has to be loaded and
    // stepped before their instances are asked for.
    ASSERT_NE(engine::SceneManager::LoadScene(1, engine::LoadSceneMode::Single), nullptr);
    engine.Step(1.f / 60.f);

    const auto* goods = engine::Resources::Load<Goods>("Shop/ZestoShopGoods");
    const auto* daily = engine::Resources::Load<DailyReward>("Rewards/DailyReward");
    const auto* challenges = engine::Resources::Load<ChallengeReward>("Rewards/ChallengeReward");
    // The shop and the chest are inspected as templates, without opening either in the scene.
    const engine::GameObject* shopTemplate = engine::Resources::LoadTemplate("UI/Screens/Shop");
    const engine::GameObject* chestTemplate = engine::Resources::LoadTemplate("UI/Popups/GameKeyPopup");
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(challenges, nullptr);
    ASSERT_NE(shopTemplate, nullptr);
    ASSERT_NE(chestTemplate, nullptr);
    const auto* shop = shopTemplate->GetComponent<ShopWindow>();
    const auto* chest = chestTemplate->GetComponent<GameKeyPopup>();
    const MissionManager* missions = MissionManager::Instance();
    const LevelManager* levels = LevelManager::Instance();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(missions, nullptr) << "the game scene holds the missions";
    ASSERT_TRUE(levels && levels->GetGenerator());
    // Bounds the challenge check below: a reward row at index i needs a challenge level at the
    // same index.
    const size_t challengeLevels = levels->GetGenerator()->challengeStages.size();

    // A category missing from the shop window's priority list counts as not shown, whatever the
    // goods table says.
    const auto shopShows = [&](Category category) {
        return std::find(shop->categoryPriority.begin(), shop->categoryPriority.end(), category) != shop->categoryPriority.end();
    };
    // May be null; the key check tests it, so a chest without a reward table fails the key skins
    // rather than crashing.
    const GameKeyReward* keyReward = chest->gameKeyReward.Get();

    // Each price kind: where the game offers it, or why this row is out of its reach ("" when it
    // can be had).
    using Check = std::function<std::string(const Row&)>;
    // The checks capture locals by reference, so the map must not outlive this test body. A new
    // price kind needs an entry here, or the loop at the end stops at its first row.
    const std::map<Goods::Currency, Check> ways = {
        {Goods::Currency::Coin,
         [&](const Row& row) -> std::string {
             if (row.category != Category::BuyWithCoins || !shopShows(Category::BuyWithCoins))
                 return "a coin skin off the coin pages has no unlock button";
             // A zero price passes only when the id contains "default". So price 0 with such an id
             // gives "", price 0 with another id gives the message, and price 100 passes with
             // either.
             return row.price > 0.f || row.inventoryId.find("default") != std::string::npos ? "" : "a coin skin costs nothing";
         }},
        {Goods::Currency::Ad,
         [&](const Row& row) -> std::string {
             return row.category == Category::BuyWithAds && shopShows(Category::BuyWithAds)
                        ? ""
                        : "the video unlock draws from the video pages only";
         }},
        {Goods::Currency::Key,
         [&](const Row& row) -> std::string {
             if (row.category != Category::BuyWithKeys) return "the key chest draws from the key category only";
             return keyReward && keyReward->skinChance > 0.f ? "" : "the key chest never holds a skin";
         }},
        {Goods::Currency::Instagram,
         [&](const Row& row) -> std::string {
             if (row.category != Category::BuyWithCoins || !shopShows(Category::BuyWithCoins))
                 return "the follow button shows on the coin pages only";
             // Searching backwards from position 0 can only match at the start, so this is a
             // prefix test; an empty string fails it.
             return row.additionalInfo.rfind("https://", 0) == 0 ? "" : "no page to follow";
         }},
        {Goods::Currency::Challenge,
         [&](const Row& row) -> std::string {
             const auto& rows = challenges->challengeRewardInfos;
             for (size_t i = 0; i < rows.size(); ++i) {
                 // The search goes by good type alone and the first match decides, so a later row
                 // for the same skin is not looked at. Coins-only rows give no skin and are passed
                 // over.
                 if (rows[i].IsCoinsOnly() || rows[i].goodType != row.goodType) continue;
                 if (rows[i].inventoryType != row.inventoryType) return "its challenge row names the other kind";
                 // The row's index stands for the challenge's level. With 5 challenge levels, a
                 // row at index 4 passes since 4 < 5; with 4 levels it reports "challenge 5 has no
                 // level", counting from one.
                 return i < challengeLevels ? "" : "challenge " + std::to_string(i + 1) + " has no level";
             }
             return "no challenge gives it";
         }},
        {Goods::Currency::Daily,
         [&](const Row& row) -> std::string {
             // Kind and good type must both match on the same day; unlike the challenge check, a
             // day that matches only one of them is passed over and the search goes on.
             for (const auto& day : daily->dailyRewardInfos)
                 if (day.inventoryType == row.inventoryType && day.goodType == row.goodType) return "";
             return "no day of the calendar gives it";
         }},
        {Goods::Currency::SpecialMissions,
         [&](const Row& row) -> std::string {
             if (!missions->enableSpecialPrize) return "the special event is off";
             // One missing date is enough to fail, as the event needs both a beginning and an end.
             if (!missions->beginCustomDateForSpecialPrize.ToDays() || !missions->endCustomDateForSpecialPrize.ToDays())
                 return "the special event has no dates";
             // The event names a single prize, so two different good types sold this way could not
             // both pass.
             return missions->goodTypeForSpecialPrize == row.goodType ? "" : "the special event gives another prize";
         }},
    };

    // An empty table would skip the loop and pass without checking a skin.
    ASSERT_FALSE(goods->Goods().empty());
    for (const Row& row : goods->Goods()) {
        const auto way = ways.find(row.currency);
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(way, ways.end()) << row.inventoryId << ": a price kind without a way in the game";
        const std::string missing = way->second(row);
        // Non-fatal, so one run names every skin that cannot be had, with the reason its check
        // returned. The price kind's enum value indexes the list of names, so the two must keep
        // the same order.
        EXPECT_EQ(missing, "") << row.inventoryId << " (" << Goods::CurrencyNames()[static_cast<size_t>(row.currency)] << ")";
    }
}

}  // namespace
