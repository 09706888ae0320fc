// Shuttle, turn and circle movers, and the car's wheels, over a manual clock.
#include "LevelObjectScene.h"

#include "engine/core/Log.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/Car.h"
#include "gameplay/CircularMovement.h"
#include "gameplay/MovingObstacle.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace {

using engine::GameObject;

// In degrees. The angle may come back a full turn away from the one expected, so tests that go
// past half a turn compare it through std::remainder.
float Yaw(const engine::Rigidbody& body) { return engine::Transform::ToEuler(body.Rotation()).y; }

// A shuttle between From (x -3, yaw 0) and To (x 3, yaw 90), with linear legs.
class MovingObstacleTest : public levelobjecttest::LevelObjectScene {
protected:
    MovingObstacleTest() {
        // Holds back the components' creation steps until the constructor ends, so the obstacle
        // first runs with its body, ends and durations all set.
        engine::LifecycleSuspension building;
        root = Make("Shuttle");
        Make("From", {-3.f, 0.f, 0.f}, &root->GetTransform());
        GameObject* to = Make("To", {3.f, 0.f, 0.f}, &root->GetTransform());
        to->GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
        // Set 5 units off the line between the ends, so that the jump to From at Start shows in z
        // as well as in x.
        GameObject* bodyObject = Make("Body", {0.f, 0.f, 5.f}, &root->GetTransform());
        body = bodyObject->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        bodyObject->AddComponent<engine::BoxCollider>();
        obstacle = root->AddComponent<MovingObstacle>();
        obstacle->movingTransform = body;
        obstacle->toTransform = &to->GetTransform();
        obstacle->fromTransfrom = &root->GetTransform().Find("From")->GetTransform();
        // The first leg heads for To, which makes From the end the body is placed at.
        obstacle->isTo = true;
        obstacle->startDelay = 0.2f;
        obstacle->toDuration = 1.f;
        obstacle->fromDuration = 1.f;
    }
    float X() const { return body->Position().x; }

    // Within one physics step of the leg (6 units and 90 degrees a second).
    static constexpr float kX = 0.13f;
    // Both tolerances allow about 0.022 s of travel: 2 / 90 for the turn, 0.13 / 6 for the move.
    static constexpr float kYaw = 2.f;

    GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    MovingObstacle* obstacle = nullptr;
};

// With 1 s legs the body should be at x 0 after 0.7 s, 3 after 1.2 s, -3 after 2.2 s and 3 again
// after 3.2 s. The start delay counts once: a second 0.2 s wait would leave the body 1.2 units
// short, far outside kX.
TEST_F(MovingObstacleTest, ShuttlesBetweenTheEndsWithoutEnd) {
    Frame();  // Start: the body goes to the end it starts from
    EXPECT_NEAR(X(), -3.f, 1e-4f);
    EXPECT_NEAR(body->Position().z, 0.f, 1e-4f);

    Run(0.2f + 0.5f);  // start delay, then half the first leg
    EXPECT_NEAR(X(), 0.f, kX);
    EXPECT_NEAR(Yaw(*body), 45.f, kYaw);
    Run(0.5f);
    EXPECT_NEAR(X(), 3.f, kX);
    EXPECT_NEAR(Yaw(*body), 90.f, kYaw);
    Run(1.f);
    EXPECT_NEAR(X(), -3.f, kX);
    EXPECT_NEAR(Yaw(*body), 0.f, kYaw);
    Run(1.f);
    EXPECT_NEAR(X(), 3.f, kX);
}

TEST_F(MovingObstacleTest, TheReturnLegUsesTheFromValuesOrTheToValues) {
    struct Case {
        const char* name;
        bool useFromAsTo;
        float returnTime;  // the leg back lasts this long, move and turn alike
    } cases[] = {
        {"own from-values", false, 2.f},
        {"from as to", true, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obstacle->isUseFromAsTo = c.useFromAsTo;
        obstacle->fromDuration = 2.f;
        // In the second case this restarts a shuttle that is already running: the delay and the
        // leg toward To begin again, which is why the same 1.2 s reaches To in both cases.
        obstacle->StartMove();
        Run(0.2f + 1.f);  // the first leg, toward To
        ASSERT_NEAR(X(), 3.f, kX);
        // Halfway in time tells the two durations apart. Were the 2 s leg run in 1 s, the body
        // would already be at -3 here; were the 1 s leg run in 2 s, it would only be at 1.5.
        Run(c.returnTime / 2.f);
        EXPECT_NEAR(X(), 0.f, kX);
        EXPECT_NEAR(Yaw(*body), 45.f, kYaw);
        Run(c.returnTime / 2.f);
        EXPECT_NEAR(X(), -3.f, kX);
        EXPECT_NEAR(Yaw(*body), 0.f, kYaw);
    }
}

TEST_F(MovingObstacleTest, StopMoveLeavesTheBodyWhereItIs) {
    Run(0.2f + 0.5f);
    obstacle->StopMove();
    const float stoppedAt = X();
    Run(2.f);
    EXPECT_NEAR(X(), stoppedAt, 1e-4f);
    // Tweens are looked up by the obstacle's address. A still body alone would not show that
    // nothing is left waiting to move it later.
    EXPECT_FALSE(engine::TweenManager::IsTweening(static_cast<const void*>(obstacle)));
}

TEST_F(MovingObstacleTest, ZeroDurationLegsCompleteOncePerStep) {
    obstacle->startDelay = 0.f;
    obstacle->toDuration = 0.f;
    obstacle->fromDuration = 0.f;
    Frame();  // Start
    int calls = 0;
    // The shuttle's own zero-length legs would otherwise keep throwing the body between -3 and 3
    // and spoil the check for x 1.
    obstacle->StopMove();
    obstacle->MoveAndRotate({1.f, 0.f, 0.f}, 0.f, {}, {}, {0.f, 30.f, 0.f}, 0.f, [&] { ++calls; });
    // Two zero-length legs that start each other on completion would recurse without end if
    // completion came inside the call, so it has to wait for a step.
    EXPECT_EQ(calls, 0);  // never inside the call
    Frame();
    // One completion covers the move and the turn together: both have zero length, yet the count
    // is 1 and not 2.
    EXPECT_EQ(calls, 1);
    Frame();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(X(), 1.f, 1e-4f);
    EXPECT_NEAR(Yaw(*body), 30.f, 0.5f);

    // The shuttle itself: each leg takes a step, end to end, and nothing runs away.
    obstacle->StartMove();
    Frame();
    Frame();
    for (int i = 0; i < 6; ++i) {
        Frame();
        // The absolute value accepts either end; what matters is that no frame finds the body part
        // way or beyond.
        EXPECT_NEAR(std::fabs(X()), 3.f, 1e-4f);
    }
}

TEST_F(MovingObstacleTest, WithoutABodyOrAnEndItDoesNotStart) {
    engine::ScopedLogCapture log;
    obstacle->toTransform = {};
    obstacle->StartMove();
    // The first frame also brings Start, so neither the direct call above nor the normal start may
    // leave a tween behind.
    Run(2.f);
    EXPECT_FALSE(engine::TweenManager::IsTweening(static_cast<const void*>(obstacle)));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "toTransform is not set"));
}

// A body on a circle of radius 2 about a centre at (1, 0, 1), starting due +x of it: a quarter turn
// a second.
class CircularMovementTest : public levelobjecttest::LevelObjectScene {
protected:
    // The body stands 2 units from the centre on the ground plane, equal to the radius, so the
    // first placement causes no jump. angleDuration is the time of a full turn: 4 s gives 90
    // degrees a second.
    CircularMovement* MakeMover(float angleDuration, bool withCenter = true) {
        engine::LifecycleSuspension building;
        GameObject* centerObject = Make("Center", {1.f, 0.f, 1.f});
        GameObject* object = Make("Mover", {3.f, 0.5f, 1.f});
        body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        object->AddComponent<engine::SphereCollider>();
        auto* mover = object->AddComponent<CircularMovement>();
        if (withCenter) mover->center = &centerObject->GetTransform();
        mover->radius = 2.f;
        mover->angleDuration = angleDuration;
        mover->isNeedRotate = true;
        return mover;
    }
    // The expected place after a turn from +x toward +z: 90 degrees gives (1, 0.5, 3). The height
    // is the body's own 0.5, not the centre's 0.
    glm::vec3 At(float degrees) const {
        const float t = glm::radians(degrees);
        return {1.f + 2.f * std::cos(t), 0.5f, 1.f + 2.f * std::sin(t)};
    }

    engine::Rigidbody* body = nullptr;
};

TEST_F(CircularMovementTest, GoesRoundTheCentreFromWhereItStarts) {
    CircularMovement* mover = MakeMover(4.f);
    // The last value passes a full turn and must land on the same point as 90.
    for (float degrees : {90.f, 180.f, 270.f, 360.f, 450.f}) {
        SCOPED_TRACE(degrees);
        Run(1.f);
        EXPECT_LT(glm::distance(body->Position(), At(degrees)), 0.12f);
        // Facing along the circle: yaw -angle (modulo a full turn), as placed at the last step.
        const float yawError = std::remainder(Yaw(*body) + mover->CurrentAngle(), 360.f);
        EXPECT_NEAR(yawError, 0.f, 2.f);  // within a step
    }
}

TEST_F(CircularMovementTest, ABallHitStopsItForGoodWhenSoSet) {
    CircularMovement* mover = MakeMover(4.f);
    mover->isStopAfterCollision = true;
    mover->isKinematicAfterCollision = false;
    Run(1.f);
    // This ball differs from the next one only by the two flags given here, and its contact must
    // leave the mover running. Contacts are built by hand and passed in directly, so the test does
    // not depend on the balls, 5 units up, touching anything.
    TestBall other = MakeBall({0.f, 5.f, 0.f}, true, false);
    engine::Collision notTheFlight = Contact(other.collider, mover->GetGameObject().GetComponent<engine::Collider>(), {});
    mover->OnCollisionEnter(notTheFlight);
    EXPECT_TRUE(mover->CanMove());

    TestBall ball = MakeBall({0.f, 5.f, 0.f});
    engine::Collision hit = Contact(ball.collider, mover->GetGameObject().GetComponent<engine::Collider>(), {});
    mover->OnCollisionEnter(hit);
    EXPECT_FALSE(mover->CanMove());
    EXPECT_FALSE(body->IsKinematic());
}

TEST_F(CircularMovementTest, ZeroDurationsStandStill) {
    struct Case {
        const char* name;
        float angleDuration;
        bool dynamicRadius;
    } cases[] = {
        {"no turn time", 0.f, false},
        {"no turn time, no swing time", 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        CircularMovement* mover = [&] {
            // MakeMover's own suspension ends when it returns; this outer one keeps the creation
            // step waiting until the radius fields below are set too.
            engine::LifecycleSuspension building;
            CircularMovement* m = MakeMover(c.angleDuration);
            m->radius = 1.f;  // off its own distance: a single placement would show
            m->useDynamicRadius = c.dynamicRadius;
            m->maxRadius = 3.f;
            m->maxRadiusDuration = 0.f;
            return m;
        }();
        Run(1.f);
        // A single placement at radius 1 would put the body at x 2, a whole unit away.
        EXPECT_LT(glm::distance(body->Position(), glm::vec3(3.f, 0.5f, 1.f)), 1e-4f);
        EXPECT_FALSE(mover->CanMove());
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "angleDuration"));
        engine::Lifecycle::DestroyImmediate(mover->GetGameObject());
    }
}

TEST_F(CircularMovementTest, WithoutACentreItRemovesItself) {
    engine::ScopedLogCapture log;
    CircularMovement* mover = MakeMover(4.f, false);
    // Taken before the run because the mover pointer is no longer valid once the component has
    // removed itself; the object and its body stay.
    GameObject& object = mover->GetGameObject();
    Run(1.f);
    EXPECT_EQ(object.GetComponent<CircularMovement>(), nullptr);
    EXPECT_LT(glm::distance(body->Position(), glm::vec3(3.f, 0.5f, 1.f)), 1e-4f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "center is not set"));
}

// Wheels turn forward when the car moves the way its yaw points it (-cos yaw, sin yaw), back
// otherwise, by the distance times the coefficient.
class CarTest : public levelobjecttest::LevelObjectScene {};

// At yaw 90 forward is (0, 1), so 2 units toward +z turn the wheel 2 * 10 = 20 degrees. The climb
// covers 3 units but none of them on the ground plane, so the wheel stays at 0.
TEST_F(CarTest, WheelsTurnByTheDistanceForwardOrBack) {
    struct Case {
        const char* name;
        float yaw;
        glm::vec3 move;
        float turn;  // degrees about the wheel's z
    } cases[] = {
        {"yaw 0, toward -x", 0.f, {-1.f, 0.f, 0.f}, 10.f},
        {"yaw 0, toward +x", 0.f, {1.f, 0.f, 0.f}, -10.f},
        {"yaw 90, toward +z", 90.f, {0.f, 0.f, 2.f}, 20.f},
        {"yaw 90, toward -z", 90.f, {0.f, 0.f, -2.f}, -20.f},
        {"a climb only", 0.f, {0.f, 3.f, 0.f}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* carObject;
        engine::Transform* wheel;
        {
            engine::LifecycleSuspension building;
            carObject = Make("Car");
            carObject->GetTransform().SetEulerAngles({0.f, c.yaw, 0.f});
            wheel = &Make("Wheel", {}, &carObject->GetTransform())->GetTransform();
            auto* car = carObject->AddComponent<Car>();
            car->wheels = {wheel};
            car->speedCoefficient = 10.f;
        }
        // Runs the car once at its starting place, so that the whole move falls between two
        // frames.
        Frame();
        // The move is along world axes: at yaw 90 it is world +z that counts as forward.
        carObject->GetTransform().Translate(c.move);
        Frame();
        // A turn of -10 may be read back as 350; the difference of 360 then reduces to 0.
        EXPECT_NEAR(std::remainder(wheel->LocalEulerAngles().z - c.turn, 360.f), 0.f, 1e-3f);
        engine::Lifecycle::DestroyImmediate(*carObject);
    }
}

}  // namespace
