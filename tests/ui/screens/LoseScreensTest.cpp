/*
 * Follows the screens shown after a lost level, counting restart and revive events while time
 * passes, videos are answered and the back key is pressed. The dead screen runs a countdown that
 * pauses for a revive video and ends in a restart, and the restart screen offers several ways to
 * ask for the same thing. The tests check that a showing raises its restart or revive only once,
 * however the inputs overlap.
 */
#include "ui/screens/ScreensFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/LevelManager.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/RestartScreen.h"

#include <string>
#include <vector>

namespace uiscreenstest {
namespace {

class LoseScreens : public ScreensScene {
protected:
    void SetUp() override {
        BuildScreens();
        subs.push_back(DeadScreen::OnRestart.Subscribe([this] { ++restarts; }));
        subs.push_back(DeadScreen::OnReborn.Subscribe([this] { ++reborns; }));
        subs.push_back(RestartScreen::OnRestartNew.Subscribe([this] { ++restartNews; }));
    }
    DeadScreen* ShowDead() {
        auto* screen = Open("UI/Screens/DeadScreen")->GetComponent<DeadScreen>();
        screen->Show({});
        return screen;
    }
    int restarts = 0, reborns = 0, restartNews = 0;
    std::vector<engine::Subscription> subs;
};

TEST_F(LoseScreens, TheCountdownShowsFiveToZeroAndThenRestartsOnce) {
    auto* screen = ShowDead();
    std::vector<std::string> shown;
    // The limit of 400 frames ends the loop if no restart comes. The text is read after the frame
    // that raises the restart too, so a final "0" shown in that frame is still seen.
    for (int frame = 0; frame < 400 && restarts == 0; ++frame) {
        Frame();
        const std::string seconds = screen->timerText->GetText();
        // The same number stays on screen for many frames, so only changes are recorded.
        if (shown.empty() || shown.back() != seconds) shown.push_back(seconds);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(restarts, 1);
    EXPECT_NEAR(screen->timerImage->FillAmount(), 0.f, 0.01f);
    // The restart button that came after 1.6 s, and the back key, restart nothing more.
    Tap(screen->restartButton.Get());
    engine::BackKey::Press();
    Frame();
    EXPECT_EQ(restarts, 1);
}

TEST_F(LoseScreens, ReviveVideoPausesTheCountdownAndALateCloseCannotUndoTheRevive) {
    // One answer of the video provider. The answers are plain function pointers, which the lambdas
    // convert to because they capture nothing.
    struct Case {
        const char* name;
        void (*answer)(shop_test::FakeAds::Request&);
        int reborns;
        bool countdownAfter;
    };
    const Case cases[] = {
        {"closed without reward: the countdown goes on", [](shop_test::FakeAds::Request& r) { r.closed(); }, 0, true},
        {"watched, then closed", [](shop_test::FakeAds::Request& r) { r.success(); r.closed(); }, 1, false},
        {"the reward reported twice", [](shop_test::FakeAds::Request& r) { r.success(); r.success(); }, 1, false},
        {"cannot be shown: only a restart is left", [](shop_test::FakeAds::Request& r) { r.error("no fill"); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture serves all the cases, so the counts and ad requests of the case before must
        // not be included.
        reborns = restarts = 0;
        ads->requests.clear();
        auto* screen = ShowDead();
        Run(1.f);
        EXPECT_TRUE(Tap(screen->continueButton.Get()));
        ASSERT_EQ(ads->requests.size(), 1u);
        EXPECT_EQ(Video().placement, "revive");
        const float left = screen->SecondsLeft();
        Run(1.f);
        EXPECT_FLOAT_EQ(screen->SecondsLeft(), left);  // stopped while the video is asked for
        c.answer(Video());
        Run(0.5f);
        EXPECT_EQ(reborns, c.reborns);
        EXPECT_EQ(screen->IsCountdownRunning(), c.countdownAfter);
        if (c.countdownAfter) EXPECT_LT(screen->SecondsLeft(), left);
        // Longer than the full five-second countdown: a resumed one must run out and restart once,
        // while a stopped one must still have raised nothing.
        Run(6.f);
        EXPECT_EQ(restarts, c.countdownAfter ? 1 : 0);
        engine::Lifecycle::DestroyImmediate(screen->GetGameObject());
    }
}

TEST_F(LoseScreens, AChallengeRevivesWithItsOwnPlacement) {
    levelManager->SetCurrentLevelType(LevelType::Challenge);
    auto* screen = ShowDead();
    Run(0.5f);
    Tap(screen->continueCircleButton.Get());
    ASSERT_EQ(ads->requests.size(), 1u);
    EXPECT_EQ(Video().placement, "challenge_revive");
}

TEST_F(LoseScreens, RestartIsRaisedOncePerShowingWhicheverWayThePlayerAsks) {
    auto* dead = ShowDead();
    engine::BackKey::Press();
    Frame();
    engine::BackKey::Press();
    Frame();
    // The restart button comes in only after a while, so the wait makes sure the tap reaches it.
    // The restart from the back key must still be the only one.
    Run(2.f);
    Tap(dead->restartButton.Get());
    EXPECT_EQ(restarts, 1);
    // Removed so that the back key pressed below concerns only the restart screen.
    engine::Lifecycle::DestroyImmediate(dead->GetGameObject());

    auto* restart = Open("UI/Screens/RestartScreen")->GetComponent<RestartScreen>();
    restart->Show({});
    Run(0.5f);
    // The first tap restarts; the text and the back key are further ways to ask and must add
    // nothing.
    EXPECT_TRUE(Tap(restart->restartButton.Get()));
    Tap(restart->restartText.Get());
    engine::BackKey::Press();
    Frame();
    EXPECT_EQ(restartNews, 1);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

}  // namespace
}  // namespace uiscreenstest
