/*
 * Moves an object frame by frame and checks which points its trail keeps. MoveAndStep sets the
 * position and then runs a frame of 0.1 s, in which the trail may add a point and drop old ones.
 * Points last 0.5 s and need 0.5 of distance between them, as SetUp decides for these tests.
 */
#include "RenderFixture.h"

#include "engine/render/TrailRenderer.h"

namespace rendertest {
namespace {

class Trails : public RenderScene {
protected:
    void SetUp() override {
        ball = scene.CreateGameObject("Ball");
        trail = ball->AddComponent<TrailRenderer>();
        trail->SetTime(0.5f);
        trail->SetMinVertexDistance(0.5f);
    }
    void MoveAndStep(const glm::vec3& position) {
        // The move comes first, so that the frame sees the new position.
        ball->GetTransform().SetPosition(position);
        engine.Step(0.1f);
    }
    GameObject* ball = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(Trails, PointsAreAddedWhileMovingAndFadeAfterTheirTime) {
    MoveAndStep({0, 0, 0});
    MoveAndStep({0, 0, 0.2f});  // too close to the last point
    EXPECT_EQ(trail->PositionCount(), 1u);
    MoveAndStep({0, 0, 1});
    MoveAndStep({0, 0, 2});
    ASSERT_EQ(trail->PositionCount(), 3u);
    ExpectNear(trail->GetPosition(2), {0, 0, 2}, "head");
    ExpectBounds(trail->GetBounds(), {0, 0, 1}, {0, 0, 2});

    // Standing still, the oldest points go once they are 0.5 s old.
    engine.Step(0.25f);
    ASSERT_EQ(trail->PositionCount(), 2u);
    ExpectNear(trail->GetPosition(0), {0, 0, 1}, "oldest left");
    engine.Step(0.2f);
    ASSERT_EQ(trail->PositionCount(), 1u);
    const double headTime = trail->Points()[0].time;
    engine.Step(0.1f);
    // The ball is still there, so once its last point has gone a new one starts there.
    ASSERT_EQ(trail->PositionCount(), 1u);
    EXPECT_GT(trail->Points()[0].time, headTime);
}

TEST_F(Trails, ASwitchedOffTrailAddsNothingAndClearEmptiesIt) {
    MoveAndStep({0, 0, 0});
    MoveAndStep({0, 0, 1});
    trail->SetEnabled(false);
    MoveAndStep({0, 0, 2});
    MoveAndStep({0, 0, 3});
    // At 0.3 s the older point is too young to fade, so a count of two means that nothing was
    // added.
    EXPECT_EQ(trail->PositionCount(), 2u);

    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0u);
    EXPECT_TRUE(trail->GetBounds().IsEmpty());
    trail->SetEnabled(true);
    MoveAndStep({0, 0, 4});
    EXPECT_EQ(trail->PositionCount(), 1u);

    trail->SetEmitting(false);
    MoveAndStep({0, 0, 5});
    EXPECT_EQ(trail->PositionCount(), 1u);

    ScopedLogCapture log;
    // A bad index gives the zero vector and an error naming it, not a read past the end.
    ExpectNear(trail->GetPosition(7), {0, 0, 0}, "out of range");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "point 7"));
}

}  // namespace
}  // namespace rendertest
