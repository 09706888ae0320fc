/*
 * Checks the row of dots that previews a shot: where they stand on the curve, how they are reused
 * through the pool, and how the count stays bounded when the spacing is useless. The fixture
 * writes a dot prefab to a temporary content folder and wires a pool, a ball and an aim object in
 * one scene. Each test then hands UpdateAim a curve relative to the ball and inspects
 * ExistedCircles.
 */
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/Aim.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/PoolManager.h"
#include "support/TempContentRoot.h"

#include <gtest/gtest.h>

namespace {

// The ball stands at (1, 0.5, 2); the aim object elsewhere; dots come from a pooled template.
class AimTest : public ::testing::Test {
protected:
    AimTest() {
        RegisterGameplayTypes();
        content.Write("Resources/Aim/Dot.prefab",
                      R"({"name": "Dot", "components": [{"type": "PoolObject", "fields": {"Name": "aim_dot"}}]})");
        pool = scene.CreateGameObject("Pool")->AddComponent<PoolManager>();
        ball = scene.CreateGameObject("Ball");
        ball->GetTransform().SetPosition({1.f, 0.5f, 2.f});
        auto* aimObject = scene.CreateGameObject("Aim");
        // Placed well away from the ball, so dots measured from the aim object instead of the ball
        // would fail the position checks.
        aimObject->GetTransform().SetPosition({-5.f, 3.f, -5.f});
        aim = aimObject->AddComponent<Aim>();
        aim->beginScale = 0.2f;
        aim->countByDistance = 3.f;
        aim->circlePrefab.SetPath("Aim/Dot");
        aim->SetBallTransform(&ball->GetTransform());
    }

    // The order of these members matters: the engine is built on the clock, the scene comes from
    // the engine, and destruction runs in reverse, so the content folder goes last.
    testsupport::TempContentRoot content;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.CreateScene("game");
    PoolManager* pool = nullptr;
    engine::GameObject* ball = nullptr;
    Aim* aim = nullptr;
};

TEST_F(AimTest, DotsFollowTheCurveFromTheBallRisingToTheEndHeight) {
    // Straight ahead, 10 long on the ground: dots at t = 0, 0.3, 0.6, 0.9 every 3 units.
    const BezieCurve curve{{0.f, 4.f, 5.f}, {0.f, 0.f, 10.f}, 1.f};
    aim->UpdateAim(curve);

    const auto& dots = aim->ExistedCircles();
    ASSERT_EQ(dots.size(), 4u);
    for (size_t i = 0; i < dots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(dots[i]);
        // The step in t is the spacing divided by the ground length, 3 / 10 = 0.3. A fifth dot
        // would need t = 1.2, past the end of the curve, so there are four.
        const float t = 0.3f * float(i);
        const glm::vec3 p = dots[i]->GetTransform().Position();
        EXPECT_NEAR(p.x, 1.f, 1e-4f);
        // The middle point's height plays no part: the dots rise linearly to yOffsetEnd.
        EXPECT_NEAR(p.y, 0.5f + t, 1e-4f);
        EXPECT_NEAR(p.z, 2.f + 10.f * t, 1e-3f);
        EXPECT_EQ(dots[i]->GetTransform().LocalScale(), glm::vec3(0.2f));
        EXPECT_EQ(dots[i]->GetTransform().Parent(), &aim->GetTransform());
        // The dot on the ball is hidden.
        EXPECT_EQ(dots[i]->ActiveSelf(), i != 0);
    }
}

TEST_F(AimTest, EachUpdateReusesTheDotsOfThePreviousPreview) {
    const BezieCurve curve{{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f};
    aim->UpdateAim(curve);
    // Addresses are kept because only identity shows reuse; new dots in the same places would look
    // alike.
    std::vector<engine::GameObject*> first;
    for (auto& d : aim->ExistedCircles()) first.push_back(d.Get());

    aim->UpdateAim(curve);
    ASSERT_EQ(aim->ExistedCircles().size(), first.size());
    for (auto& d : aim->ExistedCircles())
        EXPECT_NE(std::find(first.begin(), first.end(), d.Get()), first.end()) << "a new dot was made";

    aim->DisableAim();
    EXPECT_TRUE(aim->ExistedCircles().empty());
    // Disabling hands each dot back to the pool under the name given in the prefab, and none is
    // lost on the way.
    EXPECT_EQ(pool->Parked("aim_dot").size(), first.size());
}

TEST_F(AimTest, APreviewThatCouldNeverEndShowsOnlyTheHiddenDot) {
    struct Case {
        const char* name;
        BezieCurve curve;
        float countByDistance;
        bool logsError;
    };
    // With no ground length there is nothing to divide the spacing by; with zero spacing t would
    // stand still, and with a negative one it would run backwards. Only the two bad spacings are
    // setting errors, so only they are logged.
    const Case cases[] = {
        {"no ground length", {{0.f, 3.f, 0.f}, {0.f, 0.f, 0.f}, 1.f}, 3.f, false},
        {"zero spacing", {{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f}, 0.f, true},
        {"negative spacing", {{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f}, -1.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps an earlier case's error from satisfying a later check.
        engine::ScopedLogCapture log;
        aim->countByDistance = c.countByDistance;
        aim->UpdateAim(c.curve);
        ASSERT_EQ(aim->ExistedCircles().size(), 1u);
        EXPECT_FALSE(aim->ExistedCircles()[0]->ActiveSelf());
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "countByDistance"), c.logsError);
    }
}

TEST_F(AimTest, ATinySpacingIsCutAtTheLargestPreview) {
    engine::ScopedLogCapture log;
    // At this spacing a length of 10 would take about ten million dots, so the count must stop at
    // kMaxCircles and the cut must be logged.
    aim->countByDistance = 1e-6f;
    aim->UpdateAim({{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f});
    EXPECT_EQ(aim->ExistedCircles().size(), size_t(Aim::kMaxCircles));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "dots"));
}

}  // namespace
