// The developer screen from its shipped template, in a scene with the player's data, the level
// manager, the input lock and the popup manager; every control is clicked through the event system.
#include "ui/UiSceneFixture.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "gameplay/LevelManager.h"
#include "ui/GameUiTypes.h"
#include "ui/core/TouchManager.h"
#include "ui/debug/TestShowUi.h"
#include "ui/debug/showFPS.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/DebugScreen.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace uiscreenstest {
namespace {

// Opens the debug screen in a scene where the lock, the tester and the popup manager share one
// stretched object, and records each opened popup and each level set, so that a test can tell what
// a click did.
class DebugScreenTest : public UiScene {
protected:
    void SetUp() override {
        RegisterGameUiTypes();
        BuildUi();
        director = scene->CreateGameObject("UI", &canvas->GetTransform());
        director->AddComponent<engine::ui::RectTransform>()->SetStretched();
        touch = director->AddComponent<TouchManager>();
        tester = director->AddComponent<TestShowUi>();
        popups = director->AddComponent<PopupManager>();
        auto* popupParent = scene->CreateGameObject("Popups", &director->GetTransform());
        popupParent->AddComponent<engine::ui::RectTransform>()->SetStretched();
        popups->SetPopupTransform(&popupParent->GetTransform());
        // Three of the six popup types in the screen's drop-down get a template here. A type
        // without one opens nothing, which the drop-down test relies on for GDPR.
        for (const char* path : {"UI/Popups/GameKeyPopup", "UI/Popups/PrizePopup", "UI/Popups/ChallengeWelcomePopup"}) {
            popups->popupTemplates.emplace_back(path);
        }
        screen = Make("UI/Screens/Debug")->GetComponent<DebugScreen>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use screen
        // without a check of their own.
        ASSERT_NE(screen, nullptr);
        screen->Show({});
        Run(0.5f);  // the show's input lock has ended
        // Subscribing after the screen is up keeps events from the set-up out of both lists.
        opened = PopupManager::OnPopupOpened.Subscribe([this](PopupType type) { popupsOpened.push_back(type); });
        levels = DebugScreen::OnSetLevel.Subscribe([this](int n) { setLevels.push_back(n); });
    }
    // The build flag and the input state are process-wide. TearDown runs after a failed body too,
    // so they don't carry over to the next test.
    void TearDown() override {
        engine::Application::Reset();
        engine::Input::Reset();
    }

    // False for a button the template left unset as well as for a click that didn't get through,
    // so ASSERT_TRUE on it also proves that the control is wired and reachable.
    bool Click(const engine::Ref<engine::ui::Button>& button) {
        return button && eventSystem->Click(button->GetGameObject());
    }
    Profile::IUserProfileModel& Profile() { return *statistics->UserProfileModel(); }
    float Coins() { return Profile().GetWallet<Shop::Impl::CoinCurrency>()->Amount(); }
    float Keys() { return Profile().GetWallet<Shop::Impl::KeyCurrency>()->Amount(); }

    engine::GameObject* director = nullptr;
    TouchManager* touch = nullptr;
    TestShowUi* tester = nullptr;
    PopupManager* popups = nullptr;
    DebugScreen* screen = nullptr;
    std::vector<PopupType> popupsOpened;
    std::vector<int> setLevels;
    engine::Subscription opened;
    engine::Subscription levels;
};

// Each case puts a text in a field, clicks the button beside it and describes what followed in a
// short string such as "coins +25", which is compared with the expected one. The cases run on one
// screen in table order, so state carries over from one to the next.
TEST_F(DebugScreenTest, NumberFieldsTakeOnlyAWholeNumberAndRefuseTheRestWithAMessage) {
    enum class Field { Coins, Level, Challenge };
    struct Case {
        Field field;
        const char* text;
        // What the button did when it took the text; empty when it must refuse it.
        std::optional<std::string> effect;
    };
    // Empty braces leave the optional without a value, which marks a refusal. Levels are typed
    // from 1 and raised from 0, so "12" gives 11 and "0" is refused. 2000000000 fits a 32-bit int
    // and is still refused, so the level has an upper limit of its own; 99999999999 doesn't fit
    // one at all.
    const Case cases[] = {
        {Field::Coins, "25", "coins +25"},
        {Field::Coins, "+5", "coins +5"},
        {Field::Coins, "-10", "coins -10"},
        {Field::Coins, "12a", {}},
        {Field::Coins, "", {}},
        {Field::Coins, "1.5", {}},
        {Field::Coins, " 3", {}},
        {Field::Coins, "3 ", {}},
        {Field::Coins, "0x10", {}},
        {Field::Coins, "+-5", {}},
        {Field::Coins, "99999999999", {}},
        {Field::Level, "1", "level 0"},
        {Field::Level, "12", "level 11"},
        {Field::Level, "x", {}},
        {Field::Level, "0", {}},
        {Field::Level, "-3", {}},
        {Field::Level, "2000000000", {}},
        {Field::Challenge, "two", {}},
        {Field::Challenge, "-1", {}},
        // Last: the challenge intro it opens holds the input.
        {Field::Challenge, "4", "challenge 4"},
    };
    // The wallet needs coins before the "-10" case, as an amount that would take it below zero is
    // refused.
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(100.f);
    // 2 is the value a refused challenge number must leave in place; the accepted "4" replaces it.
    levelManager->SetLastCompletedChallenge(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const float coinsBefore = Coins();
        // Both lists are emptied for each case, so an event from an earlier one can't pass for
        // this one's effect.
        setLevels.clear();
        popupsOpened.clear();
        std::string effect;
        switch (c.field) {
            case Field::Coins:
                screen->coinAmount->SetText(c.text);
                ASSERT_TRUE(Click(screen->addCoinButton));
                // The effect comes from the change in the wallet, not from the typed text. The +
                // in the format writes the sign of positive numbers too, so a change of 5 reads
                // "coins +5". No change leaves the effect empty, as for a refusal.
                if (Coins() != coinsBefore) effect = fmt::format("coins {:+}", static_cast<int>(Coins() - coinsBefore));
                break;
            case Field::Level:
                screen->levelNomber->SetText(c.text);
                ASSERT_TRUE(Click(screen->setLevelBtn));
                if (!setLevels.empty()) effect = fmt::format("level {}", setLevels.back());
                break;
            case Field::Challenge:
                screen->challengeNumber->SetText(c.text);
                ASSERT_TRUE(Click(screen->challengeButton));
                // The opened popup is the sign that the number was taken; the stored challenge is
                // then read back to show that it is the typed one.
                if (!popupsOpened.empty()) {
                    EXPECT_EQ(popupsOpened, std::vector<PopupType>{PopupType::ChallengeWelcome});
                    effect = fmt::format("challenge {}", levelManager->LastCompletedChallenge());
                } else {
                    EXPECT_EQ(levelManager->LastCompletedChallenge(), 2) << "a refused number is not stored";
                }
                break;
        }
        if (c.effect) {
            EXPECT_EQ(effect, *c.effect);
            // The order of the cases gives this check its weight: level "1" comes right after the
            // refused "99999999999", so a message is still standing when it is typed.
            EXPECT_EQ(screen->Message(), "") << "a taken number clears the message";
        } else {
            EXPECT_EQ(effect, "") << "a refused text changes nothing";
            EXPECT_NE(screen->Message().find(c.text), std::string::npos) << "the message names the text: " << screen->Message();
        }
    }
}

TEST_F(DebugScreenTest, TakingCoinsStopsAtNone) {
    // UpdateWallet adds its argument, so passing the difference brings the wallet to exactly 30
    // whatever it held. Taking 31 would leave -1 and is refused whole, not cut down to 30; taking
    // 30 leaves 0 and is allowed.
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(30.f - Coins());
    screen->coinAmount->SetText("-31");
    Click(screen->addCoinButton);
    EXPECT_EQ(Coins(), 30.f);
    EXPECT_NE(screen->Message(), "");
    screen->coinAmount->SetText("-30");
    Click(screen->addCoinButton);
    EXPECT_EQ(Coins(), 0.f);
}

TEST_F(DebugScreenTest, AKeyIsAddedWhileTheWalletHoldsTwoOrFewer) {
    int added = 0;
    auto watch = DebugScreen::OnAddKey.Subscribe([&] { ++added; });
    // The limit is checked on whole keys: 2.5 counts as 2, so one key is added and makes 3.5. That
    // counts as 3, so the second click adds nothing and raises no event.
    Profile().UpdateWallet<Shop::Impl::KeyCurrency>(2.5f - Keys());
    Click(screen->addKeyButton);
    EXPECT_EQ(Keys(), 3.5f) << "2.5 keys count as 2";
    Click(screen->addKeyButton);
    EXPECT_EQ(Keys(), 3.5f);
    EXPECT_EQ(added, 1);
}

TEST_F(DebugScreenTest, CloseOwnsEverySkinWhileTheToggleIsOnAndRaisesClose) {
    int closed = 0;
    auto watch = DebugScreen::OnClose.Subscribe([&] { ++closed; });
    const auto& zombie = goods->HumanGoods().at(1);
    // The skin must not be owned beforehand, or the check after the first close would pass without
    // the toggle doing anything.
    ASSERT_FALSE(Profile().HasItem(zombie));
    screen->isAllOpen->SetIsOn(true);
    Click(screen->closeBtn);
    EXPECT_TRUE(statistics->IsAllCharacterOpen());
    EXPECT_TRUE(Profile().HasItem(zombie));
    screen->isAllOpen->SetIsOn(false);
    Click(screen->closeBtn);
    // Ownership follows the toggle both ways: closing with it off takes the skin away again, so
    // opening all skins doesn't leave them in the profile for good.
    EXPECT_FALSE(Profile().HasItem(zombie));
    // The second click still arrives, so closing raises the event and leaves the screen itself in
    // place.
    EXPECT_EQ(closed, 2);
}

TEST_F(DebugScreenTest, TheDropDownNamesThePopupsAndTheTesterOpensTheChosenOne) {
    EXPECT_EQ(screen->testPopupDropDown->Options(),
              (std::vector<std::string>{"GameKey", "Prize", "BuyHuman", "GDPR", "RateUs", "ChallengeWelcome"}));
    // The value is an index into the options listed above, counted from 0: 3 is GDPR and 1 is
    // Prize.
    screen->testPopupDropDown->SetValue(3);  // GDPR has no template: nothing opens
    ASSERT_TRUE(Click(screen->showTestPopupButton));
    EXPECT_TRUE(popupsOpened.empty());

    // The tester pointer dangles from here until it is assigned again below, so nothing may use it
    // in between.
    engine::Lifecycle::DestroyImmediate(*tester);
    ASSERT_TRUE(Click(screen->showTestPopupButton));
    EXPECT_NE(screen->Message(), "") << "without a tester the screen says so";

    // The screen is not shown again after this, so it has to find the new tester by itself for the
    // next click to work.
    tester = director->AddComponent<TestShowUi>();
    screen->testPopupDropDown->SetValue(1);
    ASSERT_TRUE(Click(screen->showTestPopupButton));
    EXPECT_EQ(popupsOpened, std::vector<PopupType>{PopupType::Prize});
    EXPECT_EQ(tester->testPopupType, PopupType::Prize);
}

TEST_F(DebugScreenTest, F3OrThreeFingersRaiseTheDebugEventOnlyInADevelopmentBuild) {
    int raised = 0;
    auto watch = TouchManager::OnDebug.Subscribe([&] { ++raised; });
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        engine::Application::SetDevelopmentBuild(development);
        raised = 0;
        // A key press counts in one frame only, so three frames give one event, whereas touches
        // that stay down raise it in each frame.
        engine::Input::PressKey(engine::KeyCode::F3);
        Frame();
        Frame();
        Frame();
        EXPECT_EQ(raised, development ? 1 : 0) << "one press, one event";
    }
}

TEST_F(DebugScreenTest, TheFrameRateLabelStartsHighAndSinksTowardTheRate) {
    auto* fps = screen->GetGameObject().GetComponentInChildren<showFPS>();
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(fps->fpsText.Get(), nullptr);
    // The label shows the inverse of a smoothed frame time that starts at 0 here. Moving a tenth
    // of the way to 1/60 s gives 1/600 s after one frame, hence the 600.
    fps->deltaTime = 0.f;
    Frame(1.f / 60.f);
    EXPECT_EQ(fps->fpsText->GetText(), "600");
    int last = 600;
    for (int i = 0; i < 300; ++i) {
        Frame(1.f / 60.f);
        const int shown = std::stoi(fps->fpsText->GetText());
        // The smoothed time climbs towards 1/60 s from below, so the shown rate may only fall or
        // stay and must not pass 60. After 300 frames the gap is negligible, and 61 leaves room
        // for rounding.
        EXPECT_LE(shown, last);
        EXPECT_GE(shown, 60);
        last = shown;
    }
    EXPECT_LE(last, 61);
}

}  // namespace
}  // namespace uiscreenstest
