// The content the game ships: every build scene loads without an error, and the reward tables
// name skins that the goods table prices for that way of unlocking.
#include "app/GameStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/rewards/DailyReward.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>


namespace {

using Goods = Shop::ZestoShop::ZestoShopGoods;

// Prepares the shipped game on a fresh data folder for each test. The folder is a member, so it
// exists before the constructor body takes its path, and it outlives the destructor body, which
// detaches the saved-data backend first.
class ShippedContentTest : public ::testing::Test {
protected:
    ShippedContentTest() {
        app::AppOptions options;
        options.dataDir = dataDir.Path().string();
        options.logLevel = "warning";
        // ASSERT macros cannot be used in a constructor, so the result is kept and each test
        // asserts it before touching the game.
        prepared = app::PrepareGame(options);
    }
    ~ShippedContentTest() override {
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Platform::Reset();
    }
    testsupport::TempFolder dataDir{"zesto-content"};
    bool prepared = false;
};

TEST_F(ShippedContentTest, EveryBuildSceneLoadsWithoutAnError) {
    ASSERT_TRUE(prepared);
    engine::ManualClock clock;
    engine::Engine engine(clock);
    // The capture must stand before the first load, or errors logged while a scene loads would be
    // missed.
    engine::ScopedLogCapture log;
    // Without this floor, an empty build list would pass with nothing loaded.
    ASSERT_GE(engine::SceneManager::SceneCountInBuildSettings(), 2);
    for (int index = 0; index < engine::SceneManager::SceneCountInBuildSettings(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NE(engine::SceneManager::LoadScene(index, engine::LoadSceneMode::Single), nullptr);
        // One frame lets the scene run after its load, so errors from its first step are captured
        // too.
        engine.Step(1.f / 60.f);
    }
    for (auto& r : log->Records()) {
        // A non-fatal failure for each record, so one run lists all the errors.
        if (r.level >= engine::LogLevel::Error) ADD_FAILURE() << r.message;
    }
}

TEST_F(ShippedContentTest, RewardSkinsArePricedForTheirWayOfUnlocking) {
    ASSERT_TRUE(prepared);
    engine::ManualClock clock;
    engine::Engine engine(clock);
    auto* goods = engine::Resources::Load<Goods>("Shop/ZestoShopGoods");
    auto* daily = engine::Resources::Load<DailyReward>("Rewards/DailyReward");
    auto* challenge = engine::Resources::Load<ChallengeReward>("Rewards/ChallengeReward");
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(daily->Validate("DailyReward.asset", goods), 0u);
    EXPECT_EQ(challenge->Validate("ChallengeReward.asset", goods), 0u);
    for (const auto& row : daily->dailyRewardInfos) {
        // A row of kind None names no skin, so there is no good to look up.
        if (row.inventoryType == Shop::InventoryType::None) continue;
        const auto* good = goods->FindByGoodType(row.goodType);
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->currency, Goods::Currency::Daily) << Goods::GoodTypeName(row.goodType);
    }
    for (const auto& row : challenge->challengeRewardInfos) {
        if (row.IsCoinsOnly()) continue;
        const auto* good = goods->FindByGoodType(row.goodType);
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->currency, Goods::Currency::Challenge) << Goods::GoodTypeName(row.goodType);
    }
}

}  // namespace
