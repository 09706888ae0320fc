/*
 * Runs the routine returned by UiManager::StartCoinAnimation and checks how a claimed amount
 * reaches the wallet. A test starts the routine on a FlightRunner component, lets simulated time
 * pass with Run, and compares the balance with the one read at the start. The cases cover a full
 * flight, a claim with no coins to fly, an owner destroyed early, and a run ended by a quit or by
 * scene teardown. Whatever cuts the flight short, the claim has to be paid in full and only once.
 */
#include "../../game_data/StatisticsSceneFixture.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "ui/GameUiTypes.h"
#include "ui/core/TouchManager.h"
#include "ui/screens/CoinAnimation.h"
#include "ui/screens/UiManager.h"

namespace gamedatatest {
namespace {

// Runs a coin flight as a screen would: as a routine of its own component.
class FlightRunner : public engine::Component {};

class CoinFlightTest : public GameDataScene {
protected:
    // Registers the UI types before BuildScene adds components of them. The "CoinIcon" rect
    // becomes the coins' target, and the coin itself is a prototype that the fixture owns; flights
    // receive only its raw pointer.
    CoinFlightTest() {
        engine::ui::RegisterUiTypes();
        RegisterGameUiTypes();
        BuildScene([this](engine::GameObject& root) {
            root.AddComponent<engine::ui::EventSystem>();
            canvas = scene->CreateGameObject("Canvas");
            canvas->AddComponent<engine::ui::RectTransform>();
            canvas->AddComponent<engine::ui::Canvas>();
            canvas->AddComponent<TouchManager>();
            auto* bar = scene->CreateGameObject("CoinIcon", &canvas->GetTransform());
            auto* barRect = bar->AddComponent<engine::ui::RectTransform>();
            barRect->SetAnchoredPosition({300, 800});
            ui = canvas->AddComponent<UiManager>();
            ui->coinTarget = barRect;
            runnerObject = scene->CreateGameObject("Screen", &canvas->GetTransform());
            runnerObject->AddComponent<engine::ui::RectTransform>();
            runner = runnerObject->AddComponent<FlightRunner>();
        });
        Frame();
        coin = engine::GameObject::CreatePrototype("Coin");
        coin->AddComponent<engine::ui::RectTransform>();
        coin->AddComponent<engine::ui::Image>();
        coin->AddComponent<CoinAnimation>();
        // The Run lengths and stopAfter values in the tests are chosen to fit these timings, so
        // change them together.
        info.animationsCoinsCount = 3;
        info.moveAnimationInfo.duration = 0.5f;
        info.startMoveAnimationInfo.duration = 0.2f;
        info.delayAfterAnimation = 0.3f;
        arrivals = UiManager::OnCoinEndFlying.Subscribe([this] { ++landed; });
    }
    // The remote config manager is a process-wide instance, so it is dropped here to keep one
    // test's state from reaching the next.
    ~CoinFlightTest() override { Managers::RemoteConfigManager::DestroyInstance(); }
    // A wallet that does not exist yet reads as 0, so tests can compare balances before and after
    // without a null check.
    float Coins() const {
        auto wallet = statistics->UserProfileModel()->GetWallet<Shop::Impl::CoinCurrency>();
        return wallet ? wallet->Amount() : 0.f;
    }
    // Counts a frame as 0.02 s and rounds to the nearest whole frame: 0.5 s gives 25 frames.
    // Without the added 0.5f, a quotient that lands just under a whole number would lose a frame.
    void Run(float seconds) {
        for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) Frame();
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* runnerObject = nullptr;
    UiManager* ui = nullptr;
    FlightRunner* runner = nullptr;
    std::unique_ptr<engine::GameObject> coin;
    CoinAnimationInfo info;
    engine::Subscription arrivals;
    // Raised through the static OnCoinEndFlying event, one per coin that lands; it starts at 0
    // because GoogleTest builds a new fixture for each test.
    int landed = 0;
};

TEST_F(CoinFlightTest, EachCoinPaysItsShareOnLandingAndTheCallbackComesAfterTheLast) {
    const float before = Coins();
    std::vector<int> flying;
    bool done = false;
    // The first callback ends the whole flight, while the second runs per coin with that coin's
    // share.
    runner->StartRoutine(ui->StartCoinAnimation(info, 10, [&] { done = true; }, [&](int share) { flying.push_back(share); },
                                                coin.get()));
    Frame();
    // After one frame the flight has locked the input but paid nothing, since payment comes with
    // the landings.
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    EXPECT_FLOAT_EQ(Coins(), before);
    Run(0.5f);
    // Ten split over three coins gives 10 / 3 = 3 for each, and the last coin takes the remainder:
    // 10 - 3 - 3 = 4. No part of the claim is lost to integer division.
    EXPECT_EQ(flying, (std::vector<int>{3, 3, 4}));
    EXPECT_FALSE(TouchManager::IsInputDisabled()) << "released once the coins fly";
    Run(0.6f);
    EXPECT_EQ(landed, 3);
    EXPECT_FLOAT_EQ(Coins(), before + 10.f);
    EXPECT_FALSE(done) << "the callback waits for delayAfterAnimation";
    Run(0.4f);
    EXPECT_TRUE(done);
}

TEST_F(CoinFlightTest, NoCoinToFlyPaysAtOnce) {
    const float before = Coins();
    // With zero coins there is nothing to carry a share, so the full 7 has to be paid and the
    // callback run within the first frame, with no lock left behind. The per-coin callback is left
    // empty as well.
    info.animationsCoinsCount = 0;
    bool done = false;
    runner->StartRoutine(ui->StartCoinAnimation(info, 7, [&] { done = true; }, {}, coin.get()));
    Frame();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Coins(), before + 7.f);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

TEST_F(CoinFlightTest, AFlightCutShortByAScreenChangeStillPaysAndUnlocks) {
    for (float stopAfter : {0.1f, 0.6f}) {  // before take-off, and in the air
        // Both rounds share one wallet, so the starting balance is read again; the second round
        // begins with the first round's 10 already in it.
        const float before = Coins();
        auto* screen = scene->CreateGameObject("Screen", &canvas->GetTransform());
        auto* owner = screen->AddComponent<FlightRunner>();
        owner->StartRoutine(ui->StartCoinAnimation(info, 10, {}, {}, coin.get()));
        Run(stopAfter);
        engine::Lifecycle::DestroyImmediate(*screen);
        Frame();  // the stopped routine is let go in the routine pass
        EXPECT_FLOAT_EQ(Coins(), before + 10.f) << stopAfter;
        EXPECT_FALSE(TouchManager::IsInputDisabled()) << stopAfter;
        // Gives coins that were in the air time to land. A share paid both at the stop and on
        // landing would push the balance past before + 10.
        Run(1.f);
        EXPECT_FLOAT_EQ(Coins(), before + 10.f) << stopAfter << ": landing coins pay no more";
    }
}

struct RunEnd {
    const char* name;
    float stopAfter;
    bool quit;  // else the statistics and profile owners go first, then the screen
};

class CoinFlightEndTest : public CoinFlightTest, public ::testing::WithParamInterface<RunEnd> {};

// However the run ends while coins fly (a quit, a signal, a scene change that takes the
// statistics first), every share of the claim is in the saved wallet before the profile goes.
TEST_P(CoinFlightEndTest, EveryShareIsSavedWhateverEndsTheRunMidFlight) {
    const RunEnd& c = GetParam();
    // Reads the saved value instead of the wallet, because the statistics that own the wallet may
    // already be gone when the result is checked.
    const int before = prefs->GetInt("player_coins_count");
    auto* screen = scene->CreateGameObject("Screen", &canvas->GetTransform());
    screen->AddComponent<FlightRunner>()->StartRoutine(ui->StartCoinAnimation(info, 10, {}, {}, coin.get()));
    Run(c.stopAfter);
    ASSERT_LT(prefs->GetInt("player_coins_count"), before + 10) << "the case must stop the flight before it ends";
    engine::ScopedLogCapture log;
    if (c.quit) {
        engine.Quit();  // what a signal or the window's close ends in too
        // Checked before the screen is destroyed: the quit alone must have saved the open shares.
        EXPECT_EQ(prefs->GetInt("player_coins_count"), before + 10);
    } else {
        DestroyScene();
    }
    // Stops the routine a second way after the run has ended. A repeated payment would show as
    // more than before + 10, a missing one as less.
    engine::Lifecycle::DestroyImmediate(*screen);
    Frame();
    EXPECT_EQ(prefs->GetInt("player_coins_count"), before + 10) << "paid once, all of it";
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "coins of a reward are lost"));
}

// The generator turns each name into part of the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, CoinFlightEndTest,
                         ::testing::Values(RunEnd{"QuitBeforeTakeOff", 0.1f, true}, RunEnd{"QuitInTheAir", 0.6f, true},
                                           RunEnd{"ManagersGoFirstInTheAir", 0.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamedatatest
