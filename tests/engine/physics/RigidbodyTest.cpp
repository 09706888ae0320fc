#include "PhysicsFixture.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// Applies a force in the FixedUpdate of chosen fixed steps only.
class Pusher : public Component {
public:
    void FixedUpdate() override {
        ++step;
        if (step == pushStep) GetGameObject().GetComponent<Rigidbody>()->AddForce(force, mode);
    }
    int step = 0;
    int pushStep = 1;
    glm::vec3 force{0.f};
    ForceMode mode = ForceMode::Force;
};

}  // namespace

// Gravity as each body takes it: the world's, none (the Moon location turns gravity off), or
// one of its own. Velocity grows by g x dt each fixed step, and the position follows it.
TEST_F(PhysicsTest, BodiesFallByTheirOwnGravity) {
    struct Case {
        const char* name;
        bool useGravity;
        bool custom;
        glm::vec3 customGravity;
        float expectedG;
    } cases[] = {
        {"Earth", true, false, {}, -9.81f},
        {"Moon", false, false, {}, 0.f},
        {"Own", true, true, {0.f, -1.62f, 0.f}, -1.62f},
    };
    std::vector<Rigidbody*> bodies;
    float x = 0.f;
    for (const auto& c : cases) {
        auto* object = Ball(c.name, {x, 100.f, 0.f}, 0.5f, false);
        auto* body = object->GetComponent<Rigidbody>();
        body->SetUseGravity(c.useGravity);
        if (c.custom) body->SetCustomGravity(c.customGravity);
        bodies.push_back(body);
        x += 10.f;
    }
    const int steps = 50;
    FixedSteps(steps);
    const float dt = Time::FixedDeltaTime();
    for (size_t i = 0; i < bodies.size(); ++i) {
        const float g = cases[i].expectedG;
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(bodies[i]->Velocity().y, g * dt * steps, 1e-3f);
        // Each step adds g dt to the velocity, then moves by the new velocity.
        const float fallen = g * dt * dt * steps * (steps + 1) / 2.f;
        EXPECT_NEAR(bodies[i]->GetTransform().Position().y, 100.f + fallen, 1e-3f);
        EXPECT_NEAR(bodies[i]->Position().y, 100.f + fallen, 1e-3f);
    }
}

// A kinematic ball flown by MovePosition is switched dynamic and given an impulse: its velocity
// is the impulse over its mass at once (nothing of the kinematic motion is kept), and it flies on.
TEST_F(PhysicsTest, KinematicBallTurnedDynamicTakesTheImpulse) {
    auto* ball = Ball("ball", {0.f, 5.f, 0.f}, 0.1f, true);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetMass(0.5f);
    body->SetUseGravity(false);
    for (int i = 1; i <= 5; ++i) {
        body->MovePosition({0.f, 5.f, 0.2f * i});
        FixedSteps(1);
    }
    EXPECT_NEAR(ball->GetTransform().Position().z, 1.f, 1e-5f);
    EXPECT_TRUE(body->IsKinematic());

    body->SetIsKinematic(false);
    body->AddForce({1.f, 0.f, 2.f}, ForceMode::Impulse);
    EXPECT_NEAR(body->Velocity().x, 2.f, 1e-5f);
    EXPECT_NEAR(body->Velocity().z, 4.f, 1e-5f);
    FixedSteps(10);
    EXPECT_NEAR(ball->GetTransform().Position().z, 1.f + 4.f * 10 * Time::FixedDeltaTime(), 1e-4f);
    EXPECT_NEAR(body->Velocity().z, 4.f, 1e-5f);
}

// A force given in one FixedUpdate acts for exactly that fixed step: the velocity changes by
// F/m x dt once and then stays. The other modes scale as their names say.
TEST_F(PhysicsTest, ForceActsForTheOneFixedStepItIsGivenIn) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // force 10 on mass 2, dt 0.02
    } cases[] = {
        {ForceMode::Force, 10.f / 2.f * 0.02f},
        {ForceMode::Acceleration, 10.f * 0.02f},
        {ForceMode::Impulse, 10.f / 2.f},
        {ForceMode::VelocityChange, 10.f},
    };
    std::vector<Rigidbody*> bodies;
    float z = 0.f;
    for (const auto& c : cases) {
        auto* object = Ball("b", {0.f, 0.f, z}, 0.5f, false);
        auto* body = object->GetComponent<Rigidbody>();
        body->SetMass(2.f);
        body->SetUseGravity(false);
        auto* pusher = object->AddComponent<Pusher>();
        pusher->pushStep = 3;
        pusher->force = {10.f, 0.f, 0.f};
        pusher->mode = c.mode;
        bodies.push_back(body);
        z += 5.f;
    }
    FixedSteps(2);
    for (auto* body : bodies) EXPECT_EQ(body->Velocity().x, 0.f);
    FixedSteps(1);
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_NEAR(bodies[i]->Velocity().x, cases[i].expectedVelocity, 1e-5f);
    FixedSteps(5);
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_NEAR(bodies[i]->Velocity().x, cases[i].expectedVelocity, 1e-5f);
}

// Frozen axes hold: a body frozen in y does not fall, and keeps its sideways motion.
TEST_F(PhysicsTest, FrozenAxisHoldsUnderGravityAndImpulse) {
    auto* ball = Ball("ball", {0.f, 3.f, 0.f}, 0.2f, false);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    body->AddForce({0.f, 5.f, 1.f}, ForceMode::VelocityChange);
    FixedSteps(25);
    EXPECT_NEAR(ball->GetTransform().Position().y, 3.f, 1e-5f);
    EXPECT_NEAR(ball->GetTransform().Position().z, 0.5f, 1e-3f);
}

// A kinematic body follows its transform, and a dynamic body placed by hand starts from there.
TEST_F(PhysicsTest, TransformsDriveKinematicBodiesAndPlaceDynamicOnes) {
    auto* mover = Ball("mover", {0.f, 0.f, 0.f}, 0.2f, true);
    auto* faller = Ball("faller", {5.f, 10.f, 0.f}, 0.2f, false);
    FixedSteps(3);
    mover->GetTransform().SetPosition({1.f, 2.f, 3.f});
    faller->GetTransform().SetPosition({5.f, 50.f, 0.f});
    FixedSteps(1);
    EXPECT_NEAR(mover->GetComponent<Rigidbody>()->Position().z, 3.f, 1e-5f);
    EXPECT_GT(faller->GetTransform().Position().y, 49.f);
    EXPECT_LT(faller->GetTransform().Position().y, 50.f);
}

// NaN or infinite values never reach the simulation: each is refused with an error and the body
// carries on as before.
TEST_F(PhysicsTest, NonFiniteValuesAreRefusedWithAnError) {
    auto* ball = Ball("ball", {0.f, 1.f, 0.f}, 0.2f, false);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0.f, 0.f, 1.f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ScopedLogCapture log;
    body->AddForce({nan, 0.f, 0.f}, ForceMode::Impulse);
    body->AddForceAtPosition({1.f, 0.f, 0.f}, {inf, 0.f, 0.f}, ForceMode::Impulse);
    body->SetVelocity({0.f, inf, 0.f});
    body->SetAngularVelocity({nan, 0.f, 0.f});
    body->MovePosition({nan, nan, nan});
    body->SetPosition({0.f, inf, 0.f});
    body->SetMass(nan);
    EXPECT_EQ(log->Count(LogLevel::Error, "not finite") + log->Count(LogLevel::Error, "must be positive"), 7u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "'ball'"));
    FixedSteps(10);
    const glm::vec3 p = ball->GetTransform().Position();
    EXPECT_NEAR(p.x, 0.f, 1e-6f);
    EXPECT_NEAR(p.y, 1.f, 1e-6f);
    EXPECT_NEAR(p.z, 10 * Time::FixedDeltaTime(), 1e-5f);
    EXPECT_EQ(body->Mass(), 1.f);
}

// A transform set to NaN by gameplay leaves the body where it was, with one error.
TEST_F(PhysicsTest, NonFiniteTransformLeavesTheBodyInPlace) {
    auto* mover = Ball("mover", {0.f, 0.f, 0.f}, 0.2f, true);
    FixedSteps(1);
    ScopedLogCapture log;
    mover->GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f});
    FixedSteps(3);
    EXPECT_EQ(log->Count(LogLevel::Error, "not finite"), 1u);
    EXPECT_TRUE(std::isfinite(mover->GetComponent<Rigidbody>()->Position().x));
}

// A body left at rest falls asleep, and a push wakes it and moves it; Sleep and WakeUp do so at
// once. Kinematic bodies never sleep.
TEST_F(PhysicsTest, BodiesAtRestSleepAndWakeWhenPushed) {
    Box("floor", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    auto* ball = Ball("ball", {0.f, 0.25f, 0.f}, 0.25f, false);
    auto* body = ball->GetComponent<Rigidbody>();
    auto* mover = Ball("mover", {5.f, 3.f, 0.f}, 0.25f, true);
    FixedSteps(200);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_FALSE(mover->GetComponent<Rigidbody>()->IsSleeping());
    body->AddForce({0.f, 0.f, 1.f}, ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
    FixedSteps(10);
    EXPECT_GT(ball->GetTransform().Position().z, 0.1f);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
}
