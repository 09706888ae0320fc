#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kShotLayer = 8;
constexpr float kRadius = 0.25f;

engine::Engine::Options BulletWorld() {
    engine::Engine::Options options;
    options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>();
    return options;
}

// A ball of radius 0.25 resting at (0, 0.25, 0): 10 units of ground per second; one scripted
// step's displacement times 50 is the hand-over impulse, so the free ball keeps the curve's pace.
class BallPhysicsTest : public ::testing::Test {
protected:
    BallPhysicsTest() {
        auto* managerObject = scene.CreateGameObject("LevelManager");
        level = managerObject->AddComponent<Level>();
        manager = managerObject->AddComponent<LevelManager>();
        manager->level = level;

        ballObject = scene.CreateGameObject("Ball");
        ballObject->SetTag("ball");
        ballObject->GetTransform().SetPosition({0.f, kRadius, 0.f});
        ballObject->SetActive(false);
        body = ballObject->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        collider = ballObject->AddComponent<engine::SphereCollider>();
        collider->SetRadius(kRadius);
        physics = ballObject->AddComponent<BallPhysics>();
        physics->mainRigidbody = body;
        physics->sphereCollider = collider;
        physics->speed = 10.f;
        physics->speedCoefficient = 50.f;
        physics->movingAnimationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
        physics->yOffsetCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
        physics->bezieLayer = kShotLayer;
        ballObject->SetActive(true);
        stopped = physics->OnBallStopped.Subscribe([this] { ++stops; });
    }

    engine::BoxCollider* AddBox(const char* name, glm::vec3 centre, glm::vec3 size, int layer = 0, bool trigger = false) {
        auto* object = scene.CreateGameObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(centre);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // Fixed steps until the ball is free (at most `limit`); returns how many ran.
    int StepUntilFree(int limit = 200) {
        int steps = 0;
        while (physics->CurrentBallState() != BallState::RigidBodyPhysics && steps < limit) {
            engine.Step(0.02f);
            ++steps;
        }
        return steps;
    }

    engine::ManualClock clock;
    engine::Engine engine{clock, BulletWorld()};
    engine::Scene& scene = engine.CreateScene("stage");
    Level* level = nullptr;
    LevelManager* manager = nullptr;
    engine::GameObject* ballObject = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SphereCollider* collider = nullptr;
    BallPhysics* physics = nullptr;
    int stops = 0;
    engine::Subscription stopped;
};

TEST_F(BallPhysicsTest, AShotFliesItsCurveForItsGroundLengthAndHandsOverAtTheEnd) {
    // 10 units straight ahead along the ground; the middle point's height plays no part.
    ASSERT_TRUE(physics->Shot({{0.f, 6.f, 5.f}, {0.f, 0.f, 10.f}, 1.f}));
    EXPECT_EQ(physics->CurrentBallState(), BallState::BeziePhysicsUpdate);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_NEAR(physics->NeededTime(), 1.f, 1e-3f);

    const int steps = StepUntilFree();
    // 50 steps of 0.02 s bring the flight time to its end; the 51st step reaches the end point.
    EXPECT_NEAR(steps, 51, 1);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->UseGravity());
    const glm::vec3 end = ballObject->GetTransform().Position();
    EXPECT_NEAR(end.x, 0.f, 1e-3f);
    EXPECT_NEAR(end.z, 10.f, 0.25f);
    EXPECT_NEAR(end.y, kRadius + 1.f, 0.1f);
    // The free ball carries the last scripted step: 0.2 forward per step of 0.02 s.
    const glm::vec3 v = physics->Velocity();
    EXPECT_NEAR(v.z, 10.f, 1.f);
    EXPECT_EQ(stops, 0);
}

TEST_F(BallPhysicsTest, AShotWithoutGroundLengthHandsOverInItsFirstStep) {
    ASSERT_TRUE(physics->Shot({{0.f, 3.f, 0.f}, {0.f, 0.f, 0.f}, 2.f}));
    EXPECT_EQ(physics->NeededTime(), 0.f);
    EXPECT_EQ(StepUntilFree(), 1);
    EXPECT_NEAR(ballObject->GetTransform().Position().z, 0.f, 1e-3f);
}

TEST_F(BallPhysicsTest, ASolidColliderInThePathSetsTheBallFreeBeforeIt) {
    engine::BoxCollider* wall = AddBox("Wall", {0.f, 1.f, 5.f}, {4.f, 4.f, 0.2f});  // near face at z = 4.9
    std::vector<engine::Collider*> collided;
    auto hits = BallPhysics::OnBallCollided.Subscribe([&](engine::Collider* c) { collided.push_back(c); });
    ASSERT_TRUE(physics->Shot({{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f}));
    glm::vec3 beforeLastStep{0.f};
    for (int i = 0; i < 100 && physics->CurrentBallState() == BallState::BeziePhysicsUpdate; ++i) {
        beforeLastStep = ballObject->GetTransform().Position();
        engine.Step(0.02f);
    }
    ASSERT_EQ(physics->CurrentBallState(), BallState::RigidBodyPhysics);
    // The scripted flight stopped one step short of touching the wall...
    EXPECT_LE(beforeLastStep.z + kRadius, 4.9f + 1e-3f);
    EXPECT_GT(beforeLastStep.z + kRadius + 0.2f, 4.9f);
    // ...and the free ball carries that step's displacement, 0.2 per 0.02 s, on into it.
    EXPECT_NEAR(body->Velocity().z, 10.f, 1.5f);
    EXPECT_TRUE(collided.empty());
    engine.Steps(5, 0.02f);
    ASSERT_EQ(collided.size(), 1u);
    EXPECT_EQ(collided[0], wall);
}

TEST_F(BallPhysicsTest, TriggersAndTheShotLayerAreFlownThrough) {
    std::vector<engine::Collider*> collided;
    auto hits = BallPhysics::OnBallCollided.Subscribe([&](engine::Collider* c) { collided.push_back(c); });
    AddBox("GoalZone", {0.f, 1.f, 3.f}, {4.f, 4.f, 0.5f}, 0, true);
    engine::BoxCollider* shotLayerWall = AddBox("ShotLayerWall", {0.f, 1.f, 6.f}, {4.f, 4.f, 0.2f}, kShotLayer);
    ASSERT_TRUE(physics->Shot({{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f}));
    StepUntilFree();
    EXPECT_NEAR(ballObject->GetTransform().Position().z, 10.f, 0.25f);
    // Touching the solid wall is still a contact; passing the trigger is not.
    for (engine::Collider* c : collided) EXPECT_EQ(c, shotLayerWall);
}

TEST_F(BallPhysicsTest, OnTheMoonTheFreeBallHasNoGravity) {
    level->SetLevelLocationType(StageType::Moon);
    ASSERT_TRUE(physics->Shot({{0.f, 0.f, 1.f}, {0.f, 0.f, 2.f}, 0.f}));
    StepUntilFree();
    EXPECT_FALSE(body->UseGravity());
}

TEST_F(BallPhysicsTest, AStopIsReportedOncePerStop) {
    level->SetLevelLocationType(StageType::Moon);  // nothing slows or speeds the free ball
    physics->speed = 0.5f;                         // hands over at 0.5 per second
    ASSERT_TRUE(physics->Shot({{0.f, 0.f, 0.5f}, {0.f, 0.f, 1.f}, 0.f}));
    StepUntilFree();
    // Reported in the hand-over step itself; the stopped ball is held.
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(body->IsKinematic());
    engine.Steps(5, 0.02f);
    EXPECT_EQ(stops, 1);

    // Shot again and as slow at the hand-over: not reported until it has been seen faster than 1.
    ASSERT_TRUE(physics->Shot({{0.f, 0.f, 0.5f}, {0.f, 0.f, 1.f}, 0.f}));
    StepUntilFree();
    EXPECT_EQ(stops, 1);
    body->SetVelocity({0.f, 0.f, 3.f});
    engine.Step(0.02f);
    EXPECT_EQ(stops, 1);
    body->SetVelocity({0.f, 0.f, 0.5f});
    engine.Step(0.02f);
    EXPECT_EQ(stops, 2);
}

// A ball slow in the air (at the end of a lob, at the top of a bounce off a keeper, leaning on a
// wall) falls on: it is reported stopped only once it lies on something, never held in mid-air.
TEST_F(BallPhysicsTest, ASlowBallIsReportedStoppedOnlyOnceItLiesOnSomething) {
    struct Case {
        const char* name;
        bool wall;  // a wall just ahead of where the lob ends
    } cases[] = {{"in the open", false}, {"against a wall", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddBox("Ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
        if (c.wall) AddBox("Wall", {0.f, 1.f, 1.f + kRadius + 0.11f}, {4.f, 4.f, 0.2f});
        ballObject->GetTransform().SetPosition({0.f, kRadius, 0.f});
        physics->speed = 0.5f;  // a slow lob, 1.5 up over 1 ahead: it hands over slower than 1
        ASSERT_TRUE(physics->Shot({{0.f, 0.f, 0.5f}, {0.f, 0.f, 1.f}, 1.5f}));
        StepUntilFree();
        ASSERT_GT(ballObject->GetTransform().Position().y, 1.f);
        ASSERT_LE(glm::length(body->Velocity()), BallPhysics::kStoppedSpeed) << "slow at the hand-over";
        EXPECT_EQ(stops, 0) << "not stopped in the air";
        EXPECT_FALSE(body->IsKinematic());
        for (int step = 0; step < 300 && stops == 0; ++step) engine.Step(0.02f);
        EXPECT_EQ(stops, 1);
        EXPECT_NEAR(ballObject->GetTransform().Position().y, kRadius, 0.05f) << "lying on the ground";
        for (const char* name : {"Ground", "Wall"})
            if (engine::GameObject* object = scene.Find(name)) engine::Lifecycle::DestroyImmediate(*object);
        stops = 0;
    }
}

TEST_F(BallPhysicsTest, PlacementOnAStageRestsTheBallAtTheStageSpot) {
    auto* stageObject = scene.CreateGameObject("Stage");
    stageObject->GetTransform().SetPosition({2.f, 0.f, 30.f});
    auto* stage = stageObject->AddComponent<Stage>();
    physics->startBallOffset = {0.f, kRadius, 0.f};
    ASSERT_TRUE(physics->Shot({{0.f, 0.f, 1.f}, {0.f, 0.f, 2.f}, 0.f}));
    StepUntilFree();

    physics->SetBallOnNewStage(*stage);
    EXPECT_EQ(physics->CurrentBallState(), BallState::PrepareShot);
    EXPECT_TRUE(body->IsKinematic());
    engine.Steps(3, 0.02f);
    const glm::vec3 p = ballObject->GetTransform().Position();
    EXPECT_NEAR(p.x, 2.f, 1e-4f);
    EXPECT_NEAR(p.y, kRadius, 1e-4f);
    EXPECT_NEAR(p.z, 30.f, 1e-4f);
}

TEST_F(BallPhysicsTest, ShotsThatCannotFlyAreRefused) {
    struct Case {
        const char* name;
        float speed;
        BezieCurve curve;
        const char* error;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"speed 0", 0.f, {{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f}, "speed"},
        {"negative speed", -3.f, {{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f}, "speed"},
        {"curve not finite", 10.f, {{0.f, 0.f, nan}, {0.f, 0.f, 10.f}, 0.f}, "not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        physics->speed = c.speed;
        EXPECT_FALSE(physics->Shot(c.curve));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.error));
        EXPECT_EQ(physics->CurrentBallState(), BallState::PrepareShot);
        engine.Step(0.02f);
        EXPECT_NEAR(ballObject->GetTransform().Position().z, 0.f, 1e-4f);
    }
}

TEST_F(BallPhysicsTest, ASecondShotDuringTheFlightDoesNotRestartIt) {
    ASSERT_TRUE(physics->Shot({{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, 0.f}));
    engine.Steps(10, 0.02f);
    const float timeDone = physics->CurrentTime();
    engine::ScopedLogCapture log;
    EXPECT_FALSE(physics->Shot({{5.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 0.f}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "still flying"));
    EXPECT_EQ(physics->CurrentTime(), timeDone);
    StepUntilFree();
    EXPECT_NEAR(ballObject->GetTransform().Position().x, 0.f, 1e-3f);
    EXPECT_NEAR(ballObject->GetTransform().Position().z, 10.f, 0.25f);
}

}  // namespace
