// The screen director in the shipped game: every trigger of its table, one after another along a
// player's path, with the screen each leads to and what it does to the skip button, the key and
// coin bars and the stage bar.
#include "ShippedGameFixture.h"

#include "gameplay/Level.h"
#include "ui/hud/CoinBar.h"
#include "ui/hud/KeyBar.h"
#include "ui/hud/StagesBar.h"
#include "ui/menu/MenuScreen.h"
#include "ui/core/TouchManager.h"
#include "ui/popups/ChallengeWelcomePopup.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/DebugScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/RestartScreen.h"
#include "ui/shop/ShopWindow.h"

#include <optional>
#include <vector>

namespace e2etest {
namespace {

using Ui::Screens::Shop::ShopWindow;

// The helpers answer false both for a part that is hidden and for one that does not exist, so a
// false in the table accepts either.
class ScreenDirectorTest : public ShippedGameFixture {
protected:
    static bool SkipShown() { return Ui()->skipButton && Ui()->skipButton->GetGameObject().ActiveSelf(); }
    static bool KeyBarShown() { return Ui()->GetKeyBar() && Ui()->GetKeyBar()->IsShown(); }
    static bool CoinBarShown() { return Ui()->GetCoinBar() && Ui()->GetCoinBar()->IsShown(); }
    // CurrentBar is null once the director has forgotten the bar, as in the shop, and that counts
    // as not shown.
    static bool StageBarShown() { return Ui()->CurrentBar() && !Ui()->CurrentBar()->IsHided(); }
};

// One booted game goes through the whole table, so the order of the rows matters: a row starts
// from the screen, level and skip state the previous one left. A row added or moved in the middle
// can change what the later ones should expect.
TEST_F(ScreenDirectorTest, EveryTriggerOfTheTableLeadsToItsScreenWithItsSteps) {
    Boot([] { PlayedSave(3); });
    SetWallet(0.f, 0.f);  // no skin offer, no key chest between levels
    // Kept for the skip row, which compares the progress after the skip with this value.
    const int startLevel = StatisticsManager::Instance()->LastCompletedLevel();
    ASSERT_EQ(startLevel, 3);

    struct Case {
        const char* trigger;
        // An ASSERT inside one of these lambdas returns from the lambda alone; the loop still goes
        // on to check the screen.
        std::function<void()> raise;
        ScreenType screen;
        // Unset: the row does not touch it.
        std::optional<bool> skip, keyBar, coinBar, stageBar;
        // Runs after the wait and the bar checks, for what the columns cannot express. The default
        // lets a row end early.
        std::function<void()> check = {};
        // The game screen's first challenge tutorial holds the input until it is tapped.
        bool inputHeld = false;
    };
    // The values after the screen are, in order, skip, key bar, coin bar and stage bar, with {}
    // for one not checked. The shop button's row reads false, {}, true, false: skip hidden, key
    // bar not looked at, coin bar shown, no stage bar.
    const std::vector<Case> cases = {
        {"start of the game scene", [] {}, ScreenType::Menu, false, {}, true, true},
        {"Level.OnGameStart", [] { Level::OnGameStart.Raise(); }, ScreenType::Game, false, {}, false, true},
        {"Level.OnMenuAimingStopped", [] { Level::OnMenuAimingStopped.Raise(); }, ScreenType::Menu, false, false, false, true},
        {"Level.OnGameStart again", [] { Level::OnGameStart.Raise(); }, ScreenType::Game},
        {"Level.OnLevelLosed on the first stage", [] { Level::OnLevelLosed.Raise(); }, ScreenType::Restart, false, true},
        {"RestartScreen.OnRestartNew from level 3", [] { RestartScreen::OnRestartNew.Raise(); }, ScreenType::Menu, true, false,
         true, true, [] { EXPECT_TRUE(Ui()->IsNeedSkip()); }},
        {"MenuScreen.OnOpenShop (the shop button)",
         [] { ASSERT_TRUE(Tap(Screen<MenuScreen>()->shopButton)); }, ScreenType::Shop, false, {}, true, false,
         [] {
             // The false in the stage bar column would also accept a hidden bar; this asks for
             // none at all.
             EXPECT_EQ(Ui()->CurrentBar(), nullptr) << "the stage bar is forgotten";
             ASSERT_NE(Screen<ShopWindow>(), nullptr);
             EXPECT_TRUE(Screen<ShopWindow>()->IsHumanShop());
         }},
        {"ShopWindow.OnBackClicked (the back button)",
         [] { ASSERT_TRUE(Tap(Screen<ShopWindow>()->backButton)); }, ScreenType::Menu, true, {}, true, true},
        {"skip video finished with reward (the skip button)", [] { ASSERT_TRUE(Tap(Ui()->skipButton)); }, ScreenType::Menu, false,
         {}, {}, true,
         [startLevel] {
             // The reward uses up the offer and counts the level as completed without playing it:
             // the last completed level goes from 3 to 4.
             EXPECT_FALSE(Ui()->IsNeedSkip());
             EXPECT_EQ(StatisticsManager::Instance()->LastCompletedLevel(), startLevel + 1) << "the level was skipped";
         }},
        {"Level.OnGameStart, two stages won", [] {
             // Stages count from 0, so completing 0 and 1 puts the player on the third stage. That
             // decides the next row: a loss there leads to the Dead screen, while the loss on the
             // first stage above led to Restart.
             Level::OnGameStart.Raise();
             Level::OnStageCompleted.Raise(0);
             Level::OnStageCompleted.Raise(1);
         }, ScreenType::Game},
        {"Level.OnLevelLosed on the third stage", [] { Level::OnLevelLosed.Raise(); }, ScreenType::Dead, false, true},
        {"DeadScreen.OnReborn", [] { DeadScreen::OnReborn.Raise(); }, ScreenType::Game, false, false},
        {"LevelCompleted", [] { Ui()->LevelCompleted(LevelType::Game, 12); }, ScreenType::End, false, true, true, false},
        {"EndScreen.OnNextLevel", [] { EndScreen::OnNextLevel.Raise(); }, ScreenType::Menu, false, false, true, true,
         [] { EXPECT_FALSE(Ui()->IsNeedSkip()); }},
        {"ChallengeWelcomePopup.OnChallengeStart", [] { ChallengeWelcomePopup::OnChallengeStart.Raise(); }, ScreenType::Game,
         false, false, false, {}, [] { EXPECT_EQ(Levels()->CurrentLevelType(), LevelType::Challenge); }, true},
        {"Level.OnLevelLosed in a challenge", [] { Level::OnLevelLosed.Raise(); }, ScreenType::Dead, false, true},
        {"DeadScreen.OnRestart in a challenge", [] { DeadScreen::OnRestart.Raise(); }, ScreenType::Game, false, false, false},
        {"GameScreen.OnChallengeClose", [] { GameScreen::OnChallengeClose.Raise(); }, ScreenType::Menu, false, {}, true, true,
         [] { EXPECT_NE(Levels()->CurrentLevelType(), LevelType::Challenge); }},
        {"TouchManager.OnDebug", [] { TouchManager::OnDebug.Raise(); }, ScreenType::Debug, {}, true, true},
        {"DebugScreen.OnClose", [] { DebugScreen::OnClose.Raise(); }, ScreenType::Menu, {}, false, false},
        {"TouchManager.OnDebug again", [] { TouchManager::OnDebug.Raise(); }, ScreenType::Debug},
        {"DebugScreen.OnSetLevel", [] { DebugScreen::OnSetLevel.Raise(StatisticsManager::Instance()->LastCompletedLevel()); },
         ScreenType::Menu},
        {"Level.OnGameStart, two stages won, lost", [] {
             // All four events are raised without a wait between them, so the Game screen on the
             // way is not checked, just the Dead screen they end on. The row after it restarts
             // outside a challenge and expects the Menu with a skip offer, where the same trigger
             // in a challenge went back to Game.
             Level::OnGameStart.Raise();
             Level::OnStageCompleted.Raise(0);
             Level::OnStageCompleted.Raise(1);
             Level::OnLevelLosed.Raise();
         }, ScreenType::Dead},
        {"DeadScreen.OnRestart", [] { DeadScreen::OnRestart.Raise(); }, ScreenType::Menu, true, false, true, true,
         [] { EXPECT_TRUE(Ui()->IsNeedSkip()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        c.raise();
        Seconds(2.f);  // the delayed screens (lose, end) and every show and hide
        EXPECT_EQ(Current(), c.screen);
        // Current and requested screen must agree, so no change is still pending when the next row
        // raises its trigger.
        EXPECT_EQ(Ui()->RequestedScreen(), c.screen);
        // The screen being left has to be gone from the parent by now, not merely covered by the
        // new one.
        EXPECT_EQ(Ui()->screenTransform->ChildCount(), 1u) << "one screen at a time";
        // The condition asks whether the row sets a value, not what it is: an optional holding
        // false still gets its check.
        if (c.skip) EXPECT_EQ(SkipShown(), *c.skip) << "skip button";
        if (c.keyBar) EXPECT_EQ(KeyBarShown(), *c.keyBar) << "key bar";
        if (c.coinBar) EXPECT_EQ(CoinBarShown(), *c.coinBar) << "coin bar";
        if (c.stageBar) EXPECT_EQ(StageBarShown(), *c.stageBar) << "stage bar";
        if (c.check) c.check();
        // A popup opened along the way would stay up into the following rows, so none may be left
        // at the end of a step.
        EXPECT_TRUE(Popups()->ActivePopups().empty());
        // Just the challenge start is excused. The loss right after it expects free input again,
        // so a hold that outlives the Game screen fails there.
        if (!c.inputHeld) EXPECT_FALSE(TouchManager::IsInputDisabled());
    }
}

}  // namespace
}  // namespace e2etest
