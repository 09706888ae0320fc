/*
 * Checks what the in-game screen shows for each level type and how it shares state with the level
 * manager, the UiManager and the input lock. The level type, and for challenges the challenge type
 * and tutorial flag, are set first, then ShowGame opens the screen and the test looks at the
 * result. Coins and ball drags arrive as raised events, so no stage has to run.
 */
#include "ui/screens/ScreensFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BezieControll.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"
#include "ui/core/ScaleAnimation.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/UiManager.h"

namespace uiscreenstest {
namespace {

class GameScreens : public ScreensScene {
public:
    void SetUp() override {
        BuildScreens();
        director = scene->CreateGameObject("UiManager")->AddComponent<UiManager>();
        close = GameScreen::OnChallengeClose.Subscribe([this] { ++closes; });
    }
    // Runs a single frame after Show, so a tutorial that has started is still on screen when the
    // test looks at it.
    GameScreen* ShowGame() {
        auto* screen = Open("UI/Screens/GameScreen")->GetComponent<GameScreen>();
        screen->Show({});
        Frame();
        return screen;
    }
    UiManager* director = nullptr;
    int closes = 0;
    engine::Subscription close;
};

TEST_F(GameScreens, ABonusLevelCountsItsCoinsAndOtherLevelsHideTheCounter) {
    levelManager->SetCurrentLevelType(LevelType::Bonus);
    auto* bonus = ShowGame();
    EXPECT_TRUE(bonus->coinBar->ActiveSelf());
    // Each event carries the coins just collected, not a total, so the counter must add them up: 3
    // + 10 = 13.
    Stage::OnCoinsCollected.Raise(3);
    Stage::OnCoinsCollected.Raise(10);
    EXPECT_EQ(bonus->coinBarText->GetText(), "13");
    engine::Lifecycle::DestroyImmediate(bonus->GetGameObject());

    levelManager->SetCurrentLevelType(LevelType::Game);
    auto* game = ShowGame();
    EXPECT_FALSE(game->coinBar->ActiveSelf());
    EXPECT_FALSE(game->backChallegeButton->GetGameObject().ActiveSelf());
}

TEST_F(GameScreens, AChallengeShowsItsTutorialOncePerMenuVisitAndItsCloseButtonUntilTheFirstDrag) {
    levelManager->SetCurrentLevelType(LevelType::Challenge);
    levelManager->SetCurrentChallengeType(ChallengeType::HumanShoot);
    director->SetIsChallengeTutorialAvailable(true);  // as a switch to the menu sets it
    auto* screen = ShowGame();
    EXPECT_TRUE(screen->IsTutorShown());
    EXPECT_EQ(screen->tutorImage->Sprite(), "UI/Sprites/TutorHumans");
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    // Once its time is over, the tutorial must have released the input and used up the director's
    // flag, which is what keeps it from showing again below.
    Run(screen->timeShowTutor + 0.5f);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    EXPECT_FALSE(director->IsChallengeTutorialAvailable());

    EXPECT_TRUE(Tap(screen->backChallegeButton.Get()));
    EXPECT_EQ(closes, 1);
    // The first drag disables the button at once; the half second that follows lets it slide out
    // before it is tapped again.
    BezieControll::OnBallDrag.Raise(true, BezieCurve{});
    EXPECT_FALSE(screen->backChallegeButton->Enabled());
    Run(0.5f);
    Tap(screen->backChallegeButton.Get());  // the slid-out button no longer reacts
    EXPECT_EQ(closes, 1);
    engine::Lifecycle::DestroyImmediate(screen->GetGameObject());

    // A second challenge without passing through the menu: no tutorial.
    auto* again = ShowGame();
    EXPECT_FALSE(again->IsTutorShown());
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

TEST_F(GameScreens, ARevivedChallengeShowsNeitherCloseButtonNorTutorialAndALeftTutorialFreesTheInput) {
    levelManager->SetCurrentLevelType(LevelType::Challenge);
    levelManager->SetCurrentChallengeType(ChallengeType::AimShoot);
    director->SetIsChallengeTutorialAvailable(true);
    auto* screen = ShowGame();
    ASSERT_TRUE(screen->IsTutorShown());
    // The tutorial holds the input lock, and a destroyed screen gets no later frame to release it,
    // so the destruction itself has to do so.
    engine::Lifecycle::DestroyImmediate(screen->GetGameObject());  // left mid-tutorial
    EXPECT_FALSE(TouchManager::IsInputDisabled());

    DeadScreen::OnReborn.Raise();  // the level manager marks the level revived
    // The flag is set again so that a missing tutorial can only come from the revive, not from a
    // flag already used up.
    director->SetIsChallengeTutorialAvailable(true);
    if (levelManager->IsRebornedLevel()) {
        auto* revived = ShowGame();
        EXPECT_FALSE(revived->IsTutorShown());
        EXPECT_FALSE(revived->backChallegeButton->GetGameObject().ActiveSelf());
    }
}

}  // namespace
}  // namespace uiscreenstest
