/*
 * Builds a small game scene with its service registry and data model, then checks that services
 * resolve, that purchases go through and that the profile is stored and read back. CreateGameScene
 * puts both components on one object and injects the container, so a test binds its fakes and
 * writes its preferences before that call, and fetches services from ServiceLocator::Instance()
 * after it. The last tests need no scene: they check the shipped goods table, the mission prize
 * named in the scene file and the messages of the table's own validation. Preferences, loaded
 * resources and the execution order are process-wide, so the fixture resets them after each test.
 */
#include "../ShopFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/platform/Content.h"
#include "engine/platform/SqlitePreferences.h"
#include "game_data/GameDataTypes.h"
#include "game_data/profile/DataModelManager.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/AvailableItemsHighlightManager.h"
#include "game_data/shop/AdCurrency.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/IGoodsInventory.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "game_data/statistics/StatisticsManager.h"
#include "game_data/unlock/IUnlockManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

using engine::PlayerPrefs;
using Shop::ZestoShop::ZestoShopGoods;
using Shop::ZestoShop::ZestoShopSettings;
using Cur = ZestoShopGoods::Currency;

// Tests that build a scene hold the clock, engine and container as locals, so the scene is gone
// before TearDown unloads the resources its services were built from.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before anything is loaded, so that settings and assets which refer
        // to them by name can be resolved.
        RegisterGameDataTypes();
        engine::ProjectSettings::Load();
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::ExecutionOrder::Clear();
        // This also covers a test that stopped at a failed ASSERT: it leaves the body at once,
        // skips its own reset, and would hand its database to the next test as the backend.
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // The game scene's two data components, created in the wrong scene order on purpose: the
    // project's execution order must still build the registry first.
    void CreateGameScene(engine::Engine& engine, engine::Container& container) {
        auto& scene = engine.CreateScene("Game");
        // Lives until the function returns, so it spans both AddComponent calls and the injection.
        // Without it the first component could start up before the registry is on the object and
        // before the container's bindings have been handed over.
        engine::LifecycleSuspension suspension;
        auto* object = scene.CreateGameObject("Services");
        object->AddComponent<Managers::DataModelManager>();
        object->AddComponent<ServiceLocator>();
        container.InjectGameObject(*object);
    }
};

TEST_F(RegistryTest, SceneBuildsEveryServiceAndLoadsTheProfile) {
    // Has to be stored before the scene is built, because the profile is loaded during the build:
    // the 40 written here is the wallet amount expected below.
    PlayerPrefs::SetInt("player_coins_count", 40);
    engine::ManualClock clock;
    engine::Engine engine(clock);
    engine::Container container;
    auto ads = std::make_shared<shop_test::FakeAds>();
    // Bound before CreateGameScene, since injection happens inside that call and a later binding
    // would come too late for the services built there.
    container.BindInstance<Orvik::Core::Platform::Interfaces::IAds>(ads);
    CreateGameScene(engine, container);

    auto* locator = ServiceLocator::Instance();
    ASSERT_NE(locator, nullptr);
    auto model = locator->Get<Profile::IUserProfileModel>();
    // Bound by DataModelManager after the registry was built.
    ASSERT_NE(model->GetWallet<Shop::Impl::CoinCurrency>(), nullptr);
    EXPECT_EQ(model->GetWallet<Shop::Impl::CoinCurrency>()->Amount(), 40.f);

    // Seven is also the number of currency values that the shipped table test walks through, 0 to
    // 6.
    EXPECT_EQ(locator->Get<std::vector<std::shared_ptr<Shop::IUnlockService>>>()->size(), 7u);
    EXPECT_EQ(locator->Get<ZestoShopGoods>()->Goods().size(), 70u);
    EXPECT_NE(locator->Get<Managers::AvailableItemsHighlightManager>(), nullptr);
    // The settings can be loaded as an asset, but the registry does not hand them out as a
    // service. Asking for them throws instead of returning null.
    EXPECT_THROW(locator->Get<ZestoShopSettings>(), std::logic_error);

    // The video service got the container's ad service.
    auto shop = locator->Get<Shop::IShop>();
    shop->Open();
    std::shared_ptr<Shop::IShopItem> video;
    // Looks for a skin that is still locked and is paid for by watching an ad. Value() can be
    // null, so it is tested before the cast looks at its type. With several matches the last one
    // is kept, which is as good as any other here.
    for (auto& item : shop->Goods()) {
        auto good = std::dynamic_pointer_cast<Shop::IGood>(item);
        if (item->IsLocked() && good->Value() && dynamic_cast<Shop::Impl::AdCurrency*>(good->Value().get())) {
            video = item;
        }
    }
    ASSERT_NE(video, nullptr);
    // The purchase does no more than file a request with the fake ad service. The test then plays
    // the part of a finished video by calling success(), and that callback is what grants the
    // skin. The request count is asserted first, so that index 0 exists.
    shop->Purchase(video, nullptr, false);
    ASSERT_EQ(ads->requests.size(), 1u);
    ads->requests[0].success();
    EXPECT_TRUE(model->HasItem(*video));
    // The stored text is exactly the one bought id: the default skins, which are owned from the
    // start, are not written with it.
    EXPECT_EQ(PlayerPrefs::GetString("player_inventory_items"), video->InventoryId());
    shop->Close();
}

// Two blocks play two runs of the game. They share nothing but the database file and the id of the
// bought skin, so whatever the second block finds must have travelled through the file.
TEST_F(RegistryTest, ASecondRunWithTheSameDataFolderReadsBackTheFirst) {
    testsupport::TempFolder dir("zesto-registry");
    ASSERT_FALSE(dir.Path().empty());
    const std::string file = dir.File("prefs.db");
    std::string bought;
    {
        // Set before the scene is built, so that the profile loads from this database and not from
        // the default backend.
        PlayerPrefs::SetBackend(std::make_shared<engine::SqlitePreferences>(file));
        engine::ManualClock clock;
        engine::Engine engine(clock);
        engine::Container container;
        CreateGameScene(engine, container);
        auto model = ServiceLocator::Instance()->Get<Profile::IUserProfileModel>();
        auto shop = ServiceLocator::Instance()->Get<Shop::IShop>();
        shop->Open();
        // The file is new and the wallet starts at 0, so 1000 is the whole balance. A skin that
        // costs 100, for example, would leave 900.
        ASSERT_TRUE(model->UpdateWallet<Shop::Impl::CoinCurrency>(1000));
        auto coinSkins = shop->GetCategoryGoods(0);
        for (auto& item : coinSkins) {
            // The cost must be above 0, or the wallet check below would pass without anything
            // having been paid.
            if (item->IsLocked() && item->Cost() > 0 && item->GetInventoryType() == Shop::InventoryType::Human) {
                bought = item->InventoryId();
                bool ok = false;
                // The callback writes to a local of this loop pass, and the result is asserted on
                // the next line. A coin purchase therefore has to answer before Purchase returns.
                shop->Purchase(item, [&](bool result) { ok = result; }, false);
                ASSERT_TRUE(ok);
                ASSERT_TRUE(model->SetCurrentSkinId(bought));
                EXPECT_EQ(model->GetWallet<Shop::Impl::CoinCurrency>()->Amount(), 1000.f - item->Cost());
                break;
            }
        }
        ASSERT_FALSE(bought.empty());
        ASSERT_TRUE(model->UpdateWallet<Shop::Impl::KeyCurrency>(2));
        shop->Close();
        // Dropped while the engine is still alive, so nothing its teardown might store reaches the
        // file. The preferences held the one pointer to this backend that the test handed out, and
        // the next block opens the file afresh.
        PlayerPrefs::SetBackend(nullptr);
    }
    {
        PlayerPrefs::SetBackend(std::make_shared<engine::SqlitePreferences>(file));
        engine::ManualClock clock;
        engine::Engine engine(clock);
        engine::Container container;
        CreateGameScene(engine, container);
        auto model = ServiceLocator::Instance()->Get<Profile::IUserProfileModel>();
        // The bought skin is looked up again by id in the goods table, and its price must lead to
        // the same balance that Cost() gave in the first run.
        auto row = ServiceLocator::Instance()->Get<ZestoShopGoods>()->FindById(bought);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(model->CurrentSkinId(), bought);
        EXPECT_TRUE(model->HasItem(*row));
        EXPECT_EQ(model->GetWallet<Shop::Impl::CoinCurrency>()->Amount(), 1000.f - row->price);
        EXPECT_EQ(model->GetWallet<Shop::Impl::KeyCurrency>()->Amount(), 2.f);
        PlayerPrefs::SetBackend(nullptr);
    }
}

// The inner block exists to end the engine's life in the middle of the test. Inside it the
// registry answers, and a type nobody registered throws; after it the instance is null.
TEST_F(RegistryTest, GetOfAnUnregisteredTypeThrowsAndInstanceEndsWithTheScene) {
    {
        engine::ManualClock clock;
        engine::Engine engine(clock);
        engine::Container container;
        CreateGameScene(engine, container);
        ASSERT_NE(ServiceLocator::Instance(), nullptr);
        EXPECT_THROW(ServiceLocator::Instance()->Get<int>(), std::logic_error);
        // A lazy dependency looks for its service through the registry when Get() is called. With
        // the scene gone the same call throws std::logic_error, so a caller gets a clear failure
        // instead of a null service.
        EXPECT_NE(ServiceLocator::LazyDependency<Shop::IShop>().Get(), nullptr);
    }
    EXPECT_EQ(ServiceLocator::Instance(), nullptr);
    EXPECT_THROW(ServiceLocator::LazyDependency<Shop::IShop>().Get(), std::logic_error);
}

// The developer switch owns every skin, but a listing made before it keeps its locks.
TEST_F(RegistryTest, DeveloperSwitchUnlocksSkinsFromTheNextListingOn) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    engine::Container container;
    CreateGameScene(engine, container);
    // Added outside any suspension, so the component has already made itself the instance by the
    // next line, without a frame being run.
    auto* statistics = engine.CreateScene("Stats").CreateGameObject("Statistics")->AddComponent<StatisticsManager>();
    ASSERT_EQ(StatisticsManager::Instance(), statistics);
    auto shop = ServiceLocator::Instance()->Get<Shop::IShop>();
    auto model = ServiceLocator::Instance()->Get<Profile::IUserProfileModel>();
    shop->Open();
    // Counts the locks of the listing the shop holds at the time of the call, so the same lambda
    // can be used before and after each change.
    auto locked = [&] {
        size_t n = 0;
        for (auto& item : shop->Goods()) n += item->IsLocked() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(locked(), 68u);  // all but the two defaults
    // Setting the switch does not touch the listing, so the count stays at 68. It drops to 0 once
    // UpdateInventory has worked out the ownership again.
    statistics->SetIsAllCharacterOpen(true);
    EXPECT_EQ(locked(), 68u);
    model->UpdateInventory();
    EXPECT_EQ(locked(), 0u);
    EXPECT_TRUE(PlayerPrefs::GetString("player_inventory_items").empty());  // nothing is stored for it
    shop->Close();
}

// The shipped table: one row per good type, unique ids without ",", both defaults present, and
// every unlock path but the mission gift has characters and balls.
TEST_F(RegistryTest, ShippedGoodsTableAndSettingsAreComplete) {
    // Capturing starts before the loads so that a warning raised while reading the tables is
    // counted. TearDown unloads resources after each test, so an earlier test of this fixture
    // leaves no cached copy that would hide one.
    engine::ScopedLogCapture log;
    auto* goods = ZestoShopGoods::Load(ZestoShopGoods::DefaultPath);
    auto* settings = ZestoShopSettings::Load(ZestoShopSettings::DefaultPath);
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);

    EXPECT_EQ(goods->Goods().size(), 70u);
    std::set<std::string> ids;
    // Collects, for each currency, the kinds of goods it unlocks. A set of size 2 means that both
    // characters and balls are there.
    std::map<Cur, std::set<Shop::InventoryType>> kinds;
    for (int v = 0; v < ZestoShopGoods::GoodTypeCount; ++v)
        EXPECT_NE(goods->FindByGoodType(static_cast<ZestoShopGoods::GoodType>(v)), nullptr) << v;
    for (auto& row : goods->Goods()) {
        // insert() reports false in its second member when the id is already in the set, which is
        // how a duplicate shows up.
        EXPECT_TRUE(ids.insert(row.inventoryId).second) << row.inventoryId;
        EXPECT_EQ(row.inventoryId.find(','), std::string::npos);
        kinds[row.currency].insert(row.inventoryType);
    }
    EXPECT_NE(goods->FindById("default_skin_id"), nullptr);
    EXPECT_NE(goods->FindById("default_ball_skin_id"), nullptr);
    // The mission gift is one skin, so its price kind holds that one skin only.
    for (int c = 0; c < 7; ++c) {
        const auto currency = static_cast<Cur>(c);
        EXPECT_EQ(kinds[currency].size(), currency == Cur::SpecialMissions ? 1u : 2u) << ZestoShopGoods::CurrencyName(currency);
    }

    EXPECT_EQ(settings->Categories.size(), 4u);
    EXPECT_GT(settings->CoinsForAds, 0.f);
}

// The game scene's mission gift names a skin that the mission-gift unlock grants, and it is the
// only skin so priced.
TEST_F(RegistryTest, SpecialMissionPrizeOfTheGameSceneIsAMissionGiftSkin) {
    // Reads the scene file as plain JSON instead of building the scene, so the prize name is
    // checked exactly as it is written there.
    std::ifstream file(engine::Content::Path("Scenes/Game.scene"));
    ASSERT_TRUE(file) << "no game scene";
    // With exceptions turned off, broken JSON gives a discarded value, which the next line turns
    // into a test failure.
    const auto scene = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    std::optional<std::string> prize;
    // Held in a std::function because the lambda calls itself by name. It walks objects and arrays
    // to any depth, so the test does not depend on where in the scene the component sits. If
    // several match, the last one visited sets the prize.
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == "MissionManager" && node.contains("fields"))
                prize = node["fields"].value("goodTypeForSpecialPrize", "");
            for (auto& [key, child] : node.items()) visit(child);
        } else if (node.is_array()) {
            for (auto& child : node) visit(child);
        }
    };
    visit(scene);
    ASSERT_TRUE(prize.has_value()) << "the game scene holds no MissionManager prize";
    auto goodType = ZestoShopGoods::ParseGoodType(*prize);
    ASSERT_TRUE(goodType.has_value()) << *prize;
    auto* goods = ZestoShopGoods::Load(ZestoShopGoods::DefaultPath);
    ASSERT_NE(goods, nullptr);
    const auto* row = goods->FindByGoodType(*goodType);
    ASSERT_NE(row, nullptr) << *prize;
    EXPECT_EQ(row->currency, Cur::SpecialMissions) << *prize;
    // The other way: a mission-gift skin that is not the gift could never be won.
    for (const auto& good : goods->Goods()) {
        if (good.currency == Cur::SpecialMissions)
            EXPECT_EQ(good.goodType, *goodType) << ZestoShopGoods::GoodTypeName(good.goodType) << " is not the mission gift";
    }
}

TEST_F(RegistryTest, InconsistentRowsAreReportedWithFileAndRow) {
    using shop_test::MakeRow;
    using Shop::InventoryType;
    using GT = ZestoShopGoods::GoodType;
    // Each row but the first "a" breaks a rule of the table. This one is unlocked by a follow but
    // has lost the additional info that goes with it.
    auto follow = MakeRow("follow", InventoryType::Human, GT::SquareMan, 0, Cur::Instagram, 0);
    follow.additionalInfo.clear();
    auto oddCategory = MakeRow("odd_category", InventoryType::Ball, GT::HeartBall, 1, Cur::Coin, 10);
    oddCategory.category = static_cast<Shop::ZestoShop::ZestoShopCategory>(9);
    // Rows are numbered from 0 within their own list, so the second "a" is HumanGoods row 1 while
    // the numbering starts again for BallGoods. The "ball" row carries both a good type that "a"
    // already uses and a negative price.
    ZestoShopGoods table({MakeRow("a", InventoryType::Human, GT::Alien, 1, Cur::Coin, 10),
                          MakeRow("a", InventoryType::Human, GT::Farmer, 1, Cur::Coin, 10),
                          MakeRow("b,c", InventoryType::Human, GT::Pirate, 1, Cur::Coin, 10),
                          MakeRow("ball_in_humans", InventoryType::Ball, GT::StarBall, 1, Cur::Coin, 10), follow},
                         {MakeRow("ball", InventoryType::Ball, GT::Alien, 1, Cur::Coin, -5), oddCategory});
    // Created after the table, so the messages checked below come from Validate and not from the
    // construction.
    engine::ScopedLogCapture log;
    table.Validate("Goods.asset");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Goods.asset: HumanGoods row 1 ('a'): duplicate"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "HumanGoods row 2 ('b,c')"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "HumanGoods row 3 ('ball_in_humans')"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "HumanGoods row 4 ('follow')"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "BallGoods row 0 ('ball')"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "BallGoods row 1 ('odd_category'): unknown \"Category\" 9"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no row for GoodType DefaultMan"));
    // Seven rows went in, five human and two ball rows. A reported row is left out of Goods(), so
    // a bad entry cannot be sold.
    ASSERT_EQ(table.Goods().size(), 1u);  // only the first "a" serves
    EXPECT_EQ(table.Goods()[0].goodType, GT::Alien);
}

}  // namespace
