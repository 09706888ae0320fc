/*
 * Builds a fresh game scene for each test and gives the tests short helpers to drive it. The
 * constructor registers the component types, swaps the process-wide services for manual or
 * recording ones, then creates the managers, the canvas and the popup manager. A test opens a
 * popup through popups, steps frames with Frame or Run, clicks with Click or PressBack, and reads
 * the outcome from the profile, analytics, ads and urls. The swapped services are static, so the
 * destructor has to put them back or they would carry over into the next test.
 */
#pragma once

#include "game_data/RecordingAnalytics.h"
#include "game_data/ShopFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/input/BackKey.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game_data/GameDataTypes.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/DataModelManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IShop.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PoolManager.h"
#include "ui/GameUiTypes.h"
#include "ui/menu/MenuTypes.h"
#include "ui/shop/ShopTypes.h"
#include "ui/core/TouchManager.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace popupstest {

// The game scene as the popups meet it, over the shipped content: the player-data registry with
// the shipped goods table (its video unlocks through a scripted ad service), statistics and
// analytics recording their events, the level manager, the pool, an event system, a canvas,
// the input lock and the popup manager with the shipped popup templates. Frames are stepped by
// hand on a manual clock; the wall clock is a manual one too.
class PopupsScene : public ::testing::Test {
protected:
    // Members initialise in declaration order, so clock exists before the engine takes it, and the
    // engine exists before it creates the scene.
    PopupsScene() : engine(clock, Options()), scene(&engine.CreateScene("game")) {
        // Types are registered before any object is made, because templates name their components
        // by string.
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::anim::RegisterAnimTypes();
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        RegisterGameUiTypes();
        RegisterShopTypes();
        RegisterMenuTypes();
        engine::BackKey::Reset();
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::PlayerPrefs::SetBackend(prefs);
        using namespace std::chrono;
        // The wall clock starts at a fixed instant, so results do not depend on the day of the
        // run.
        wallClock = std::make_shared<engine::ManualWallClock>(sys_days(year(2024) / 3 / 14) + hours(15), minutes(60));
        engine::Platform::SetWallClock(wallClock);
        urls = std::make_shared<engine::RecordingUrlOpener>();
        engine::Platform::SetUrlOpener(urls);
        // The ranks keep the locator, the data models and the statistics in a fixed order relative
        // to one another, and are set before those components are added.
        engine::ExecutionOrder::Set("ServiceLocator", -200);
        engine::ExecutionOrder::Set("DataModelManager", -150);
        engine::ExecutionOrder::Set("StatisticsManager", -100);
        analytics = std::make_shared<gamedatatest::RecordingAnalytics>();
        ads = std::make_shared<shop_test::FakeAds>();
        // The ad service has to be bound before the locator is injected from this container below.
        container.BindInstance<Orvik::Core::Platform::Interfaces::IAds>(ads);

        // Lives until the constructor returns. The managers are configured after AddComponent, for
        // instance with the goods path and the popup templates, so their lifecycle callbacks must
        // not run before those values are in place.
        engine::LifecycleSuspension building;
        auto* managers = scene->CreateGameObject("Managers");
        auto* locator = managers->AddComponent<ServiceLocator>();
        locator->SetShopGoodsPath("Shop/ZestoShopGoods");
        locator->Inject(container);
        managers->AddComponent<Managers::DataModelManager>();
        auto* analyticsManager = managers->AddComponent<AnalyticsManager>();
        analyticsManager->SetAnalytics(analytics);
        analyticsManager->SetCountryCode("DE");
        statistics = managers->AddComponent<StatisticsManager>();
        managers->AddComponent<PoolManager>();
        levels = managers->AddComponent<LevelManager>();
        levels->content.SetPath("Content/Conten");

        scene->CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        popupParent = scene->CreateGameObject("Popups", &canvas->GetTransform());
        popupParent->AddComponent<engine::ui::RectTransform>();
        scene->CreateGameObject("TouchManager")->AddComponent<TouchManager>();
        popups = scene->CreateGameObject("PopupManager")->AddComponent<PopupManager>();
        popups->SetPopupTransform(&popupParent->GetTransform());
        for (const char* path : {"UI/Popups/PrizePopup", "UI/Popups/BuyHumanPopup", "UI/Popups/ChallengeWelcomePopup",
                                 "UI/Popups/RateUsPopup", "UI/Popups/DailyPopup", "UI/Popups/MissionPopup"})
            popups->popupTemplates.emplace_back(path);
        popups->Inject(container);
    }
    // The body runs before any member is destroyed, so the log can still be read and the engine is
    // still alive while the shared services are reset.
    ~PopupsScene() override {
        // What the game logged is the first thing to read when a case fails.
        if (HasFailure())
            for (const auto& record : log->Records())
                if (record.level >= engine::LogLevel::Warning) std::printf("log: %s\n", record.message.c_str());
        engine::Resources::UnloadAll();
        engine::ExecutionOrder::Clear();
        engine::Platform::Reset();
        // Drops the static reference to this test's preferences, so the next test starts from its
        // own empty store.
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Application::Reset();
        engine::BackKey::Reset();
    }

    // Static, because it is called while the members are still being initialised. The null device
    // keeps the tests independent of sound hardware.
    static engine::Engine::Options Options() {
        engine::Engine::Options options;
        options.audio = std::make_shared<engine::audio::NullAudioDevice>();
        return options;
    }

    void Frame(float dt = kFrame) { engine.Step(dt); }
    // Steps whole frames only: Run(0.5f) makes 30. Rounding instead of truncating keeps a quotient
    // just under a whole number from losing a frame.
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Clicks a button of the popup by its path, through its own click event. A popup already on
    // its way out (destroyed at the end of the frame) takes no more clicks.
    static void Click(engine::GameObject& root, const std::string& path) {
        // One component waiting to be destroyed is enough to drop the click, silently and without
        // failing the test.
        for (const auto& component : root.Components())
            if (component->IsDestroyRequested()) return;
        engine::Transform* t = root.GetTransform().Find(path);
        // A fatal assertion leaves only this helper, so the calling test carries on after a wrong
        // path.
        ASSERT_NE(t, nullptr) << path;
        auto* button = t->GetGameObject().GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        // Raising the event directly goes round the event system, so this helper checks neither
        // the input lock nor whether the button is active.
        button->OnClick.Raise();
    }
    // The frame after the press gives the scene a step in which to react to it.
    void PressBack() {
        engine::BackKey::Press();
        Frame();
    }
    template <class T>
    T* Open() {
        // A popup derived from T matches too, and the first match wins. The pointer is good only
        // while that popup lives, so copy what is needed before closing it.
        for (BasePopup* popup : popups->ActivePopups())
            if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        return nullptr;
    }

    // Needs the statistics manager to have its model already; the reward tests step a frame before
    // they use it.
    Profile::IUserProfileModel& Profile() { return *statistics->UserProfileModel(); }
    std::shared_ptr<Shop::IShop> Shop() { return ServiceLocator::Instance()->Get<Shop::IShop>(); }
    // The wallet holds a float, so the amount is rounded to compare as a whole number.
    int Coins() { return static_cast<int>(std::lround(Profile().GetWallet<Shop::Impl::CoinCurrency>()->Amount())); }
    std::shared_ptr<Shop::IShopItem> Item(const std::string& id) {
        for (const auto& item : Shop()->Goods())
            if (item->InventoryId() == id) return item;
        return nullptr;
    }
    // The first goods row priced and categorised so.
    const Shop::ZestoShop::ZestoShopGoods::ZestoShopGood* Row(Shop::ZestoShop::ZestoShopGoods::Currency currency,
                                                              Shop::InventoryType type = Shop::InventoryType::Human) {
        // Rows whose id contains "default" are passed over. The result points into the goods table
        // kept by the registry, and is null when nothing matches, so callers assert on it first.
        const auto goods = ServiceLocator::Instance()->Get<Shop::ZestoShop::ZestoShopGoods>();
        for (const auto& row : goods->Goods())
            if (row.currency == currency && row.inventoryType == type && row.inventoryId.find("default") == std::string::npos) return &row;
        return nullptr;
    }
    std::vector<std::string> Sent() const { return analytics->Names(); }
    size_t Count(const std::string& name) const {
        size_t n = 0;
        // The comparison yields 0 or 1, so n grows by one for each event of exactly that name.
        for (const auto& sent : analytics->Names()) n += sent == name;
        return n;
    }

    static constexpr float kFrame = 1.f / 60.f;

    // Declared first, so it captures from before the engine is built until after it is gone.
    engine::ScopedLogCapture log;
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
    engine::Container container;
    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::shared_ptr<engine::ManualWallClock> wallClock;
    std::shared_ptr<engine::RecordingUrlOpener> urls;
    std::shared_ptr<gamedatatest::RecordingAnalytics> analytics;
    std::shared_ptr<shop_test::FakeAds> ads;
    // These four point at objects that belong to the scene; the fixture does not own them.
    StatisticsManager* statistics = nullptr;
    LevelManager* levels = nullptr;
    engine::GameObject* popupParent = nullptr;
    PopupManager* popups = nullptr;
};

}  // namespace popupstest
