/*
 * Sets up a small but complete game world for tests, with every outside service replaced by an
 * in-memory or hand-driven one. The constructor installs the preferences store, the calendar clock
 * and the execution orders as global state, and the destructor takes them out again. In between, a
 * test calls BuildScene to create the one root object and Frame to advance the engine. The store
 * outlives the scene, so Restart can show what a player's next run reads back.
 */
#pragma once

#include "RecordingAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/DataModelManager.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace gamedatatest {

using namespace std::chrono_literals;

// A game scene with the player-data services, statistics, analytics and a level manager over
// an in-memory preferences store, a manual frame clock and a manual calendar clock.
class GameDataScene : public ::testing::Test {
protected:
    // The calendar starts at 15:00 UTC with an offset of 120 minutes, so local time is 17:00 on
    // the same day.
    GameDataScene() : engine(clock), scene(&engine.CreateScene("game")) {
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::PlayerPrefs::SetBackend(prefs);
        wallClock = std::make_shared<engine::ManualWallClock>(
            std::chrono::sys_days(std::chrono::year(2024) / 3 / 14) + 15h, std::chrono::minutes(120));
        engine::Platform::SetWallClock(wallClock);
        engine::ExecutionOrder::Set("ServiceLocator", -200);
        engine::ExecutionOrder::Set("DataModelManager", -150);
        engine::ExecutionOrder::Set("StatisticsManager", -100);
        analytics = std::make_shared<RecordingAnalytics>();
        goods = MakeGoods();
    }
    ~GameDataScene() override {
        // The scene goes first, while the store and the clock are still installed, so whatever
        // components do on destruction meets this test's services.
        DestroyScene();
        engine::ExecutionOrder::Clear();
        engine::Platform::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // One default and one other skin of each kind, enough to tell a looked-up name from the
    // fallback name.
    static std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> MakeGoods() {
        using G = Shop::ZestoShop::ZestoShopGoods;
        auto row = [](std::string id, Shop::InventoryType type, G::GoodType good, std::string name) {
            G::ZestoShopGood r;
            r.inventoryId = std::move(id);
            r.inventoryType = type;
            r.goodType = good;
            r.name = std::move(name);
            return r;
        };
        return std::make_shared<G>(
            std::vector<G::ZestoShopGood>{row("default_skin_id", Shop::InventoryType::Human, G::GoodType::DefaultMan, "Default Man"),
                                          row("zombie_id", Shop::InventoryType::Human, G::GoodType::Zombie, "Zombie")},
            std::vector<G::ZestoShopGood>{row("default_ball_skin_id", Shop::InventoryType::Ball, G::GoodType::DefaultBall, "Default Ball"),
                                          row("star_ball_id", Shop::InventoryType::Ball, G::GoodType::StarBall, "Star Ball")});
    }

    // Builds the scene as a scene file would: every creation hook runs once it is complete.
    // Call `extra` to add components of the test before the hooks run.
    template <class Extra>
    void BuildScene(Extra&& extra) {
        // Held until the function returns, so the setters below and `extra` finish before a
        // creation hook can read what they set.
        engine::LifecycleSuspension building;
        auto* root = scene->CreateGameObject("Managers");
        locator = root->AddComponent<ServiceLocator>();
        locator->SetShopGoods(goods);
        root->AddComponent<Managers::DataModelManager>();
        levelManager = root->AddComponent<LevelManager>();
        analyticsManager = root->AddComponent<AnalyticsManager>();
        analyticsManager->SetAnalytics(analytics);
        analyticsManager->SetGoods(goods);
        analyticsManager->SetCountryCode("DE");
        statistics = root->AddComponent<StatisticsManager>();
        extra(*root);
    }
    void BuildScene() {
        BuildScene([](engine::GameObject&) {});
    }
    void DestroyScene() {
        // The root is gone after the first call, so a test may destroy the scene itself and the
        // destructor may call this again.
        if (root()) engine::Lifecycle::DestroyImmediate(*root());
        locator = nullptr;
        statistics = nullptr;
        levelManager = nullptr;
        analyticsManager = nullptr;
    }
    // Ends this run's scene and starts the next run over the same store.
    void Restart() {
        // Events are cleared after the old scene is gone and before the new one exists, so the
        // list then holds the new run's events alone. Components that a test added through `extra`
        // are not added again.
        DestroyScene();
        analytics->events.clear();
        BuildScene();
        Frame();
    }
    engine::GameObject* root() const { return scene->Find("Managers"); }
    void Frame(float dt = 0.02f) { engine.Step(dt); }

    // The engine is built from the clock and the scene from the engine, so these three must stay
    // in this order.
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::shared_ptr<engine::ManualWallClock> wallClock;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<Shop::ZestoShop::ZestoShopGoods> goods;
    // The root object owns these components. The pointers are set by BuildScene and are null
    // before it and after DestroyScene.
    ServiceLocator* locator = nullptr;
    StatisticsManager* statistics = nullptr;
    LevelManager* levelManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
};

}  // namespace gamedatatest
