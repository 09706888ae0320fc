// The developer screen in the whole game, headless, as zesto-run starts it: which form opens it,
// the level-map entry, and the reset that wipes the save and starts the game scene again.
#include "app/AppOptions.h"
#include "app/GameStartup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/IPreferencesBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/map/Map.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"
#include "ui/screens/DebugScreen.h"
#include "ui/screens/UiManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// Passes everything to the real store and remembers every key ever written, so a test can ask
// which of them are still there.
class KeyRecorder : public engine::IPreferencesBackend {
public:
    // `keys` is held by reference and belongs to the caller, so the set must outlive this backend.
    explicit KeyRecorder(std::shared_ptr<engine::IPreferencesBackend> real, std::set<std::string>& keys)
        : real_(std::move(real)), keys_(keys) {}
    bool HasKey(std::string_view key) const override { return real_->HasKey(key); }
    void DeleteKey(std::string_view key) override { real_->DeleteKey(key); }
    void DeleteAll() override { real_->DeleteAll(); }
    int GetInt(std::string_view key, int d) const override { return real_->GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return real_->GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override { return real_->GetString(key, d); }
    // The comma runs left to right: the key is remembered, then the value goes to the store. Only
    // the three setters remember keys, and the deletes leave the set alone, which is what lets a
    // test ask later whether a deleted key is really gone.
    void SetInt(std::string_view key, int v) override { keys_.emplace(key), real_->SetInt(key, v); }
    void SetFloat(std::string_view key, float v) override { keys_.emplace(key), real_->SetFloat(key, v); }
    void SetString(std::string_view key, std::string_view v) override { keys_.emplace(key), real_->SetString(key, v); }
    void Save() override { real_->Save(); }
    void BeginTransaction() override { real_->BeginTransaction(); }
    void EndTransaction() override { real_->EndTransaction(); }

private:
    std::shared_ptr<engine::IPreferencesBackend> real_;
    std::set<std::string>& keys_;
};

class DeveloperScreenTest : public ::testing::Test {
protected:
    // The engine goes down before input and platform are reset under it. Shutdown does nothing
    // when no game is up, so a test that never calls Boot ends here just as well.
    void TearDown() override {
        Shutdown();
        engine::Input::Reset();
        engine::Platform::Reset();
    }

    // Starts the game on `folder`, by a player who accepted the consent before, and lets it come
    // up to the menu.
    void Boot(const testsupport::TempFolder& data) {
        app::AppOptions options;
        options.dataDir = data.Path().string();
        options.logLevel = "warning";
        ASSERT_TRUE(app::PrepareGame(options));
        testsupport::SaveAcceptedConsent();
        // The recorder wraps the backend in use after PrepareGame, and is in place before the
        // engine exists, so the game's own writes pass through it. Keys stored earlier than this
        // line are not in `written`.
        engine::PlayerPrefs::SetBackend(std::make_shared<KeyRecorder>(engine::PlayerPrefs::Backend(), written));
        game = std::make_unique<engine::Engine>(clock, app::EngineOptions());
        ASSERT_TRUE(app::LoadStartScene());
        Frames(240);
        ASSERT_NE(UiManager::Instance(), nullptr);
    }
    // Quits with the backend still attached, so what the game saves on its way out reaches the
    // store, and only then lets the store go. A second call returns at once, as when a test shuts
    // down by itself and TearDown follows.
    void Shutdown() {
        if (!game) return;
        game->Quit();
        game.reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Step(1.f / 60.f);
    }
    // Gives None both without a UiManager and with no current screen, so it can be asked while
    // scenes change.
    ScreenType Current() {
        const BaseScreen* screen = UiManager::Instance() ? UiManager::Instance()->CurrentScreen() : nullptr;
        return screen ? screen->GetScreenType() : ScreenType::None;
    }
    // Presses F3 and gives the screen 60 frames, one second of game time, to come up. The result
    // is null when another screen is current, which is how a test sees that the key was refused.
    DebugScreen* Open() {
        engine::Input::PressKey(engine::KeyCode::F3);
        Frames(60);
        return UiManager::Instance() ? dynamic_cast<DebugScreen*>(UiManager::Instance()->CurrentScreen()) : nullptr;
    }
    // Clicks through the event system instead of calling the button's handler, so the result also
    // tells whether the button could take a click. An empty reference or a missing event system
    // gives false.
    bool Click(const engine::Ref<engine::ui::Button>& button) {
        auto* events = engine::ui::EventSystem::Current();
        return button && events && events->Click(button->GetGameObject());
    }
    // Looked up anew on each call, because the reset brings up a new ServiceLocator and a
    // reference kept from before it would belong to the old one. The locator must exist when this
    // is called.
    Profile::IUserProfileModel& Model() { return *ServiceLocator::Instance()->Get<Profile::IUserProfileModel>(); }
    float Coins() { return Model().GetWallet<Shop::Impl::CoinCurrency>()->Amount(); }
    float Keys() { return Model().GetWallet<Shop::Impl::KeyCurrency>()->Amount(); }
    int Level() { return StatisticsManager::Instance()->LastCompletedLevel(); }
    // Asks the live backend, so it has to be called before Shutdown detaches it.
    std::set<std::string> PresentKeys() const {
        std::set<std::string> present;
        for (const auto& key : written) {
            if (engine::PlayerPrefs::HasKey(key)) present.insert(key);
        }
        return present;
    }

    testsupport::TempFolder folder{"zesto-dev"};
    // Declared before `game`, and referred to by the recorder for as long as that is the backend.
    std::set<std::string> written;
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(DeveloperScreenTest, OnlyTheDevelopmentFormOpensItByThreeFingersOrF3) {
    Boot(folder);
    // Checked before the test overrides the flag, while it still has the value from the start-up.
    EXPECT_EQ(engine::Application::IsDevelopmentBuild(), app::BuiltForDevelopment()) << "the start-up tells the form";

    engine::Application::SetDevelopmentBuild(false);  // the release form
    engine::Input::SetTouchCount(3);
    Frames(30);
    engine::Input::SetTouchCount(0);
    // Open presses F3 itself, so by the next check both the three fingers and the key have been
    // tried, and the menu must still be current.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Current(), ScreenType::Menu);

    engine::Application::SetDevelopmentBuild(true);
    DebugScreen* screen = Open();
    ASSERT_NE(screen, nullptr) << "F3";
    // Back to the menu first, so that the three fingers have to open the screen themselves.
    ASSERT_TRUE(Click(screen->closeBtn));
    Frames(60);
    EXPECT_EQ(Current(), ScreenType::Menu);
    engine::Input::SetTouchCount(3);
    Frames(30);
    engine::Input::SetTouchCount(0);
    Frames(30);
    EXPECT_EQ(Current(), ScreenType::Debug) << "three fingers";

    // Jumping to a level builds it and goes back to the menu.
    screen = dynamic_cast<DebugScreen*>(UiManager::Instance()->CurrentScreen());
    ASSERT_NE(screen, nullptr);
    screen->levelNomber->SetText("5");
    ASSERT_TRUE(Click(screen->setLevelBtn));
    Frames(60);
    // The field takes the level to play and the statistics keep the last one completed: entering 5
    // leaves 4 here.
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Current(), ScreenType::Menu);
}

// Needs no running game: parsing and the usage text must both agree with the form of the build, so
// in the release form the option is refused and not mentioned.
TEST_F(DeveloperScreenTest, TheDevScreenOptionIsOnlyForTheDevelopmentForm) {
    const char* argv[] = {"zesto-run", "--dev-screen"};
    const auto options = app::ParseOptions(2, const_cast<char**>(argv));
    EXPECT_EQ(options.has_value(), app::BuiltForDevelopment());
    if (options) {
        EXPECT_TRUE(options->devScreen);
    }
    EXPECT_EQ(app::Usage().find("--dev-screen") != std::string::npos, app::BuiltForDevelopment());
}

TEST_F(DeveloperScreenTest, TheLevelMapEntryOpensTheMapForTheProgressAndClosesIt) {
    Boot(folder);
    engine::Application::SetDevelopmentBuild(true);
    StatisticsManager::Instance()->SetLastCompletedLevel(6);
    int created = 0;
    int destroyed = 0;
    // The counters are declared before the subscriptions that capture them, so they outlive the
    // handlers.
    auto c = Map::OnMapCreated.Subscribe([&](Map*) { ++created; });
    auto d = Map::OnMapDestroyed.Subscribe([&] { ++destroyed; });
    DebugScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Capturing starts with the screen already open, so the check at the end judges only the
    // opening and closing of the map.
    engine::ScopedLogCapture log;
    ASSERT_TRUE(Click(screen->levelMapButton));
    Frames(30);
    ASSERT_EQ(created, 1);
    ASSERT_NE(screen->OpenedMap(), nullptr);
    EXPECT_FALSE(screen->OpenedMap()->ExistedStages().empty()) << "the strip was built";
    ASSERT_TRUE(Click(screen->levelMapButton));
    Frames(2);
    EXPECT_EQ(destroyed, 1) << "the entry closes the map it opened";
    for (auto& r : log->Records()) EXPECT_LT(static_cast<int>(r.level), static_cast<int>(engine::LogLevel::Error)) << r.message;
}

// Takes a first start on a clean folder as the measure, then fills a second folder with progress,
// resets it from the developer screen and compares. A third start on that same folder shows that
// the wipe reached the stored file and not just the running game.
TEST_F(DeveloperScreenTest, ResetWipesTheSaveAndNothingOfItSurvivesTheRestartOrTheNextStart) {
    // What a first start writes, on a data folder of its own.
    testsupport::TempFolder fresh{"zesto-dev-fresh"};
    Boot(fresh);
    // With the 240 frames of Boot this makes 360, more than the 240 given to the restarted game
    // below, so keys that a first start writes a little later are in the baseline too.
    Frames(120);
    const std::set<std::string> firstStartKeys = PresentKeys();
    const float firstCoins = Coins();
    const std::string firstSkin = Model().CurrentSkinId();
    Shutdown();
    // From here on only keys written by the second game count.
    written.clear();

    Boot(folder);
    engine::Application::SetDevelopmentBuild(true);
    const ServiceLocator* before = ServiceLocator::Instance();
    Model().UpdateWallet<Shop::Impl::CoinCurrency>(777.f);
    Model().UpdateWallet<Shop::Impl::KeyCurrency>(2.f);
    StatisticsManager::Instance()->SetLastCompletedLevel(12);
    // Today's daily reward claimed, so the menu that comes back does not offer it over the screen.
    StatisticsManager::Instance()->SetLastDailyOpenTime(
        std::to_string(StatisticsManager::ToBinary(engine::Platform::WallClock().LocalNow())));
    LevelManager::Instance()->SetLastCompletedChallenge(3);
    // A key that the handler below can look for at the moment of the jump.
    engine::PlayerPrefs::SetString("dev_marker", "old");
    DebugScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->isAllOpen->SetIsOn(true);
    // The screen is closed and opened again with the toggle set, and the pointer is fetched afresh
    // for the reopened screen.
    ASSERT_TRUE(Click(screen->closeBtn));
    Frames(60);
    screen = Open();
    ASSERT_NE(screen, nullptr);

    std::vector<int> jumps;
    bool wipedBeforeJump = false;
    // The marker is looked up inside the handler, so the flag records whether the wipe came before
    // the jump and not merely that both happened.
    auto watch = DebugScreen::OnSetLevel.Subscribe([&](int n) {
        jumps.push_back(n);
        wipedBeforeJump = !engine::PlayerPrefs::HasKey("dev_marker");
    });
    ASSERT_TRUE(Click(screen->resetBtn));
    // No frame has run since the click, so the wipe and the single jump to level 0 must happen
    // within the click itself.
    EXPECT_EQ(jumps, std::vector<int>{0});
    EXPECT_TRUE(wipedBeforeJump);
    Frames(240);

    ASSERT_NE(ServiceLocator::Instance(), nullptr) << "the game scene came up again";
    EXPECT_NE(ServiceLocator::Instance(), before) << "with new services";
    EXPECT_EQ(Current(), ScreenType::Menu);
    EXPECT_EQ(Coins(), firstCoins);
    EXPECT_EQ(Keys(), 0.f);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(LevelManager::Instance()->LastCompletedChallenge(), 0);
    EXPECT_EQ(Model().CurrentSkinId(), firstSkin);
    EXPECT_FALSE(StatisticsManager::Instance()->IsAllCharacterOpen());
    // `written` holds what was saved both before the reset and after the restart. A key still
    // present must also be one that the baseline run had, so a leftover is reported by name.
    for (const auto& key : PresentKeys()) {
        EXPECT_TRUE(firstStartKeys.count(key)) << "'" << key << "' survived the reset; a first start does not write it";
    }

    Shutdown();
    written.clear();
    Boot(folder);
    EXPECT_EQ(Coins(), firstCoins) << "the old save does not come back at the next start";
    EXPECT_EQ(Keys(), 0.f);
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("dev_marker"));
}

}  // namespace
