// The shot input, tutorial hand and aim preview that the game ships, loaded from content/.
#include "ShotInputScene.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "gameplay/Aim.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/PoolManager.h"
#include "gameplay/TutorialAnimation.h"

namespace {
using namespace shottest;

class ShotContentTest : public ShotInputScene {
protected:
    void SetUp() override {
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        RegisterGameplayTypes();
        ShotInputScene::SetUp();
    }
};

TEST_F(ShotContentTest, ShotTemplatesLoadWithoutAnError) {
    engine::ScopedLogCapture log;
    for (const char* path : {"Gameplay/ShotArea", "Gameplay/TutorialHand", "Gameplay/Aim", "Gameplay/AimCircle"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(engine::Resources::LoadTemplate(path), nullptr);
    }
    for (auto& r : log->Records()) {
        if (r.level >= engine::LogLevel::Warning) ADD_FAILURE() << r.message;
    }
}

// The shipped tables: a straight swipe up the middle flies straight ahead and farther the longer
// it is; a swipe to the right sends the shot to the right (+x, which the game camera shows on
// the right), ending farther out than it bends; a flick is no shot.
TEST_F(ShotContentTest, TheShippedDragTablesAimAsAPlayerExpects) {
    engine::GameObject* area = engine::Instantiate("Gameplay/ShotArea", &shotArea->GetTransform());
    ASSERT_NE(area, nullptr);
    area->GetComponent<engine::ui::RectTransform>()->SetStretched();

    Swipe({500.f, 600.f}, {500.f, 1000.f});
    ASSERT_EQ(shotLog.size(), 1u);
    const BezieCurve shortStraight = shotLog[0].curve;
    EXPECT_TRUE(shotLog[0].isAvailable);
    Swipe({500.f, 400.f}, {500.f, 1400.f});
    ASSERT_EQ(shotLog.size(), 2u);
    const BezieCurve longStraight = shotLog[1].curve;
    for (const BezieCurve& c : {shortStraight, longStraight}) {
        EXPECT_FLOAT_EQ(c.offsetForSecond.x, 0.f);
        EXPECT_FLOAT_EQ(c.offsetForThird.x, 0.f);
        EXPECT_GT(c.offsetForThird.z, c.offsetForSecond.z);
        EXPECT_GT(c.yOffsetEnd, 0.f);
    }
    EXPECT_GT(longStraight.offsetForThird.z, shortStraight.offsetForThird.z);
    // A full swipe reaches past the plain stage's goal line, 20 ahead of the ball.
    EXPECT_GT(longStraight.offsetForThird.z, 20.f);

    Swipe({400.f, 400.f}, {700.f, 1400.f});
    ASSERT_EQ(shotLog.size(), 3u);
    EXPECT_GT(shotLog[2].curve.offsetForSecond.x, 0.f);
    EXPECT_GT(shotLog[2].curve.offsetForThird.x, shotLog[2].curve.offsetForSecond.x);

    Swipe({500.f, 600.f}, {500.f, 640.f});
    ASSERT_EQ(shotLog.size(), 4u);
    EXPECT_FALSE(shotLog[3].isAvailable);
}

TEST_F(ShotContentTest, TheShippedAimShowsPooledDotsAlongTheCurve) {
    scene.CreateGameObject("Pool")->AddComponent<PoolManager>();
    engine::GameObject* ball = scene.CreateGameObject("Ball");
    engine::GameObject* aimObject = engine::Instantiate("Gameplay/Aim");
    ASSERT_NE(aimObject, nullptr);
    Aim* aim = aimObject->GetComponent<Aim>();
    aim->SetBallTransform(&ball->GetTransform());
    aim->UpdateAim({{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 1.f});
    EXPECT_GT(aim->ExistedCircles().size(), 5u);
    aim->DisableAim();
    EXPECT_FALSE(PoolManager::Instance()->Parked("aim_circle").empty());
}

}  // namespace
