// The shipped ball against what stands in its way: the shipped goalkeeper and a thin kinematic
// wall, at the ball's own speed, free and on its scripted flight. It never passes behind a body it
// meets, bounces away from a wall, knocks the keeper down, and is reported stopped only lying on
// something, never in mid-air.
#include "BallScene.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "game_data/GameDataTypes.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/BezieCurve.h"
#include "gameplay/Ragdoll.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using namespace shottest;

constexpr float kStep = 1.f / 60.f;

class BallMeetsBodiesTest : public BallScene {
protected:
    BallMeetsBodiesTest() {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        engine::Random::InitState(7);
        RegisterGameDataTypes();
        engine::anim::RegisterAnimTypes();
        manager = AddLevelManager(1);
        manager->content.SetPath("Content/Conten");
        floor = engine::Instantiate("Stages/Floor", {0.f, 0.f, 10.f}, glm::quat(1, 0, 0, 0));
        floor->GetTransform().SetLocalScale({4.f, 1.f, 4.f});  // wide enough to catch every ball that comes away
        engine::Instantiate("Goals/Goal", {0.f, 0.f, kGoalZ}, glm::quat(1, 0, 0, 0));
    }
    ~BallMeetsBodiesTest() override {
        engine::Resources::UnloadAll();
        Managers::RemoteConfigManager::DestroyInstance();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // What happened to one ball: the furthest it got along z, its speed along z after the first
    // contact, and where it was each time it was reported stopped.
    struct Flight {
        float furthestZ = -1e9f;
        bool hit = false;
        float zSpeedAfterHit = 0.f;
        std::vector<glm::vec3> stops;
    };
    engine::GameObject* Keeper() {
        engine::GameObject* keeper = engine::Instantiate("Humans/GoalKeeper", {0.f, 0.f, kKeeperZ},
                                                         glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
        engine.Steps(3, kStep);  // dressed at its start
        return keeper;
    }
    // A thin kinematic wall across the ball's way, as moving walls are.
    engine::GameObject* Wall(float thickness) {
        engine::GameObject* wall = scene.CreateGameObject("Wall");
        wall->GetTransform().SetPosition({0.f, 1.f, kKeeperZ});
        wall->AddComponent<engine::BoxCollider>()->SetSize({3.f, 2.f, thickness});
        wall->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine.Step(kStep);
        return wall;
    }
    Ball* NewBall(const glm::vec3& position) {
        engine::GameObject* object = engine::Instantiate("Skins/Balls/DefaultBall");
        object->GetTransform().SetPosition(position);
        balls.push_back(object);
        return object->GetComponent<Ball>();
    }
    // A ball whose short curve ends at `position` (at that height all along): from there it is
    // free, with the speed of its flight. The curve is three flight steps long, so that its last
    // step, whose length sets the ball's speed, is a whole one.
    Ball* SetFree(const glm::vec3& position) {
        const float length = 3.f * kFixedStep * flightSpeed;
        Ball* ball = NewBall(position - glm::vec3(0.f, 0.f, length));
        engine.Step(kStep);
        EXPECT_TRUE(ball->BallPhysics()->Shot({{0.f, 0.f, length / 2.f}, {0.f, 0.f, length}, 0.f}));
        for (int i = 0; i < 30 && ball->BallPhysics()->CurrentBallState() != BallState::RigidBodyPhysics; ++i)
            engine.Step(kStep);
        EXPECT_EQ(ball->BallPhysics()->CurrentBallState(), BallState::RigidBodyPhysics);
        EXPECT_NEAR(ball->BallPhysics()->Velocity().z, ball->BallPhysics()->speed, 1.f) << "free at shot speed";
        return ball;
    }
    // A ball shot from its spot 8 ahead of the keeper along a straight curve that would end 2
    // behind it, rising to `height` there.
    Ball* Fly(float x, float height) {
        Ball* ball = NewBall({x, kBallRadius, kKeeperZ - 8.f});
        engine.Step(kStep);
        EXPECT_TRUE(ball->BallPhysics()->Shot({{0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}, (height - kBallRadius) / 0.8f}));
        return ball;
    }
    // Every stop reported was of a ball lying on the floor (its top at y = 0).
    static void ExpectStoppedOnTheGround(const Flight& flight, Ball* ball) {
        const glm::vec3 at = ball->GetTransform().Position();
        const glm::vec3 v = ball->BallPhysics()->Velocity();
        EXPECT_FALSE(flight.stops.empty()) << "the ball came to rest within the time; it is at " << at.x << ", " << at.y
                                           << ", " << at.z << " at " << glm::length(v);
        for (const glm::vec3& at : flight.stops) EXPECT_LT(at.y, kBallRadius + 0.05f) << "stopped above the ground";
    }

    Flight Watch(Ball* ball, float seconds) {
        Flight flight;
        int stepsSinceHit = -1;
        auto hit = BallPhysics::OnBallCollided.Subscribe([&](engine::Collider* other) {
            if (!flight.hit && other && other->GetGameObject().Name() != "Floor") {
                flight.hit = true;
                stepsSinceHit = 0;
            }
        });
        auto stop = ball->BallPhysics()->OnBallStopped.Subscribe(
            [&] { flight.stops.push_back(ball->GetTransform().Position()); });
        for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
            engine.Step(kStep);
            flight.furthestZ = std::max(flight.furthestZ, ball->GetTransform().Position().z);
            if (stepsSinceHit >= 0 && ++stepsSinceHit == 3) flight.zSpeedAfterHit = ball->BallPhysics()->Velocity().z;
        }
        return flight;
    }
    void Clear() {
        for (engine::GameObject* ball : balls) engine::Lifecycle::DestroyImmediate(*ball);
        balls.clear();
    }

    static constexpr float kKeeperZ = 22.5f;
    static constexpr float kBallRadius = 0.22f;
    static constexpr float kFixedStep = 0.02f;
    // The shipped ball's flight speed.
    const float flightSpeed = engine::Resources::LoadTemplate("Skins/Balls/DefaultBall")->GetComponent<BallPhysics>()->speed;
    static constexpr float kGoalZ = 25.f;

    LevelManager* manager = nullptr;
    engine::GameObject* floor = nullptr;
    std::vector<engine::GameObject*> balls;
};

// Balls sent straight at the shipped keeper standing in their way, across its body from hip to
// head height: set free at the ball's shot speed just before it, and flown on their curve from the
// ball spot. None gets behind it; each knocks it down and comes away; each is reported stopped
// only lying on the ground.
TEST_F(BallMeetsBodiesTest, NoShotAtTheShippedKeeperPassesThroughItsBody) {
    struct Shot {
        bool flown;
        float x, height;
    };
    std::vector<Shot> shots;
    for (int i = 0; i < 36; ++i) shots.push_back({false, -0.25f + 0.1f * float(i % 6), 0.5f + 0.2f * float(i / 6)});
    for (int i = 0; i < 15; ++i) shots.push_back({true, -0.2f + 0.1f * float(i % 5), 0.4f + 0.4f * float(i / 5)});
    for (const Shot& shot : shots) {
        SCOPED_TRACE(::testing::Message() << (shot.flown ? "flown" : "free") << " at x " << shot.x << ", height "
                                          << shot.height);
        engine::GameObject* keeper = Keeper();
        Ball* ball = shot.flown ? Fly(shot.x, shot.height) : SetFree({shot.x, shot.height, kKeeperZ - 1.5f});
        const Flight flight = Watch(ball, 8.f);
        EXPECT_LT(flight.furthestZ, kKeeperZ) << "the ball got behind the keeper";
        EXPECT_TRUE(flight.hit);
        EXPECT_LT(flight.zSpeedAfterHit, 0.f) << "it comes away from the keeper";
        EXPECT_TRUE(keeper->GetComponent<Ragdoll>()->InRagdoll()) << "a hit at shot speed knocks the keeper down";
        ExpectStoppedOnTheGround(flight, ball);
        Clear();
        engine::Lifecycle::DestroyImmediate(*keeper);
    }
}

// The same at a thin kinematic wall, as the moving walls of the stages are: thinner than the
// ball's step, and as thick as a few steps' worth of bone.
TEST_F(BallMeetsBodiesTest, NoShotPassesAThinKinematicWallAndEachBouncesBack) {
    for (float thickness : {0.1f, 0.3f}) {
        for (bool flown : {false, true}) {
            for (float x : {-0.8f, 0.f, 0.6f}) {
                SCOPED_TRACE(::testing::Message() << (flown ? "flown" : "free") << ", wall " << thickness << ", x " << x);
                engine::GameObject* wall = Wall(thickness);
                const float front = kKeeperZ - thickness / 2.f;
                Ball* ball = flown ? Fly(x, 0.8f) : SetFree({x, 0.8f, kKeeperZ - 1.5f});
                const Flight flight = Watch(ball, 8.f);
                EXPECT_LT(flight.furthestZ, front) << "the ball got through the wall";
                EXPECT_TRUE(flight.hit);
                EXPECT_LT(flight.zSpeedAfterHit, -1.f) << "it bounces back off the wall";
                ExpectStoppedOnTheGround(flight, ball);
                Clear();
                engine::Lifecycle::DestroyImmediate(*wall);
            }
        }
    }
}

}  // namespace
