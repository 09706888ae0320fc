/*
 * Drives the tutorial hand through a hand-stepped engine and checks when it shows, how it sways
 * and what stops it. The fixture builds the scene, each test puts saved progress or a changed
 * camera tag in place, and only then does AddTutorial attach and activate the animation. From
 * there time moves only through engine.Step, so delays are tested by looking just before and just
 * after them. The preferences backend is global state, set and cleared by the fixture.
 */
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BezieControll.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TutorialAnimation.h"

#include <gtest/gtest.h>

namespace {

// A level with its ball and main camera, and the hand over a canvas. Each sway takes 0.1 s per
// move: in 0.2, out 0.1, back 0.1, pause 0.3, out 0.1, back 0.1, end 0.2, then 1 s of rest.
class TutorialAnimationTest : public ::testing::Test {
protected:
    TutorialAnimationTest() {
        engine::PlayerPrefs::SetBackend(prefs);
        auto* camera = scene.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        scene.CreateGameObject("LevelManager")->AddComponent<LevelManager>();
        Level::OnBallCreated.Raise(scene.CreateGameObject("Ball")->AddComponent<Ball>());
        auto* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        hand = scene.CreateGameObject("Hand", &canvas->GetTransform());
        rect = hand->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchoredPosition({100.f, 200.f});
        image = hand->AddComponent<engine::ui::Image>();
    }
    // Runs before the members are destroyed, so the global backend is detached from prefs while
    // the engine still exists.
    ~TutorialAnimationTest() override { engine::PlayerPrefs::SetBackend(nullptr); }

    TutorialAnimation* AddTutorial() {
        // Inactive while the component is added and filled in, so activation at the end finds the
        // fields already set.
        hand->SetActive(false);
        auto* tutorial = hand->AddComponent<TutorialAnimation>();
        tutorial->tutorialImage = image;
        tutorial->delayForStart = 2.f;
        tutorial->delayBetweenAnimations = 1.f;
        tutorial->downScale = 0.8f;
        tutorial->endScale = 1.2f;
        tutorial->xAnimationDistance = 30.f;
        tutorial->distanceAnimationInfo.duration = 0.1f;
        hand->SetActive(true);
        return tutorial;
    }

    void Advance(float seconds) {
        // The added 0.5 rounds to the nearest step; a quotient such as 23.99999 would otherwise be
        // cut to 23 steps.
        for (int i = 0; i < int(seconds / 0.01f + 0.5f); ++i) engine.Step(0.01f);
    }

    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    // Declaration order matters from here: engine is built on clock, and scene is a reference
    // obtained from engine.
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.CreateScene("game");
    engine::GameObject* hand = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Image* image = nullptr;
};

TEST_F(TutorialAnimationTest, ANewPlayerSeesTheHandSwayAtOnceAndAgainAfterARest) {
    AddTutorial();
    EXPECT_FALSE(image->Enabled());
    engine.Step(0.01f);  // start
    EXPECT_TRUE(image->Enabled());
    EXPECT_LT(image->Color().a, 0.1f);

    Advance(0.24f);  // shrunk, fading in, still at the centre
    EXPECT_NEAR(hand->GetTransform().LocalScale().x, 0.8f, 1e-3f);
    EXPECT_GT(image->Color().a, 0.7f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100.f);

    // Left first, then right, each by 30 and back; the height stays.
    float leftmost = 100.f, rightmost = 100.f, whenLeftmost = 0.f, whenRightmost = 0.f;
    for (int i = 0; i < 80; ++i) {
        engine.Step(0.01f);
        const float x = rect->AnchoredPosition().x;
        // Strict comparisons keep the first step at each extreme. A hand that never moved would
        // leave both times at 0 and fail the order check.
        if (x < leftmost) leftmost = x, whenLeftmost = float(i);
        if (x > rightmost) rightmost = x, whenRightmost = float(i);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 200.f);
    }
    EXPECT_NEAR(leftmost, 70.f, 0.5f);
    EXPECT_NEAR(rightmost, 130.f, 0.5f);
    EXPECT_LT(whenLeftmost, whenRightmost);

    Advance(0.3f);  // grown, faded out, put back and hidden
    EXPECT_FALSE(image->Enabled());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100.f);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalScale().x, 1.f);

    Advance(0.8f);  // the rest between two sways
    EXPECT_FALSE(image->Enabled());
    // Hidden at about 2.15 s and visible at about 2.45 s, so the second sway begins between the
    // two.
    Advance(0.3f);
    EXPECT_TRUE(image->Enabled());
}

TEST_F(TutorialAnimationTest, AReturningPlayerSeesTheHandAfterTheStartDelay) {
    // Saved before StatisticsManager is added, so the value is there whenever the manager reads
    // it.
    prefs->SetInt("LastCompletedLevel", 2);
    scene.CreateGameObject("Statistics")->AddComponent<StatisticsManager>();
    ASSERT_NE(StatisticsManager::Instance(), nullptr);
    AddTutorial();
    // 1.9 s and then 2.1 s bracket the 2 s start delay.
    Advance(1.9f);
    EXPECT_FALSE(image->Enabled());
    Advance(0.2f);
    EXPECT_TRUE(image->Enabled());
}

TEST_F(TutorialAnimationTest, TheFirstDragHidesTheHandForGood) {
    prefs->SetInt("LastCompletedLevel", 5);
    scene.CreateGameObject("Statistics")->AddComponent<StatisticsManager>();
    AddTutorial();
    Advance(0.5f);
    // A drag while the hand waits for its delay cancels the pending start.
    BezieControll::OnBallDrag.Raise(false, BezieCurve{});
    // Reaches 5.5 s, well past the 2 s delay, so a start still pending would have come due.
    Advance(5.f);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(TutorialAnimationTest, ADragMidSwayStopsTheHand) {
    AddTutorial();
    Advance(0.3f);
    ASSERT_TRUE(image->Enabled());
    // The flag is true here and false in the test above, so both values are seen to hide the hand.
    BezieControll::OnBallDrag.Raise(true, BezieCurve{});
    EXPECT_FALSE(image->Enabled());
    // The hand may stop off centre, so the later check uses this position and not 100.
    const float x = rect->AnchoredPosition().x;
    Advance(3.f);
    EXPECT_FALSE(image->Enabled());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, x);
}

TEST_F(TutorialAnimationTest, WithoutAMainCameraTheHandNeverShows) {
    // Retagged before AddTutorial, so the camera object remains but no longer carries the main
    // camera tag when the animation starts.
    scene.Find("Main Camera")->SetTag("Untagged");
    AddTutorial();
    Advance(2.f);
    EXPECT_FALSE(image->Enabled());
}

}  // namespace
