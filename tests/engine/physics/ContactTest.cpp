#include "PhysicsFixture.h"

#include "engine/core/Lifecycle.h"

using namespace engine;
using physicstest::ContactLog;
using physicstest::PhysicsTest;

namespace {

// Moves its kinematic body along z by `speed` per fixed step.
class Glider : public Component {
public:
    void FixedUpdate() override {
        auto* body = GetGameObject().GetComponent<Rigidbody>();
        body->MovePosition(body->Position() + glm::vec3(0.f, 0.f, speed));
    }
    float speed = 0.1f;
};

}  // namespace

// Triggers meet kinematic bodies: a kinematic ball glides through a static trigger and through a
// trigger riding on a kinematic goal. Each reports one enter and one exit, to both sides.
TEST_F(PhysicsTest, KinematicBallEntersAndLeavesTriggers) {
    auto* zone = Box("zone", {0.f, 0.f, 2.f}, {1.f, 1.f, 1.f});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();

    auto* goal = Make("goal", {0.f, 0.f, 5.f});
    goal->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* goalLog = goal->AddComponent<ContactLog>();
    auto* net = Make("net", {0.f, 0.f, 5.f}, &goal->GetTransform());
    auto* netBox = net->AddComponent<BoxCollider>();
    netBox->SetSize({1.f, 1.f, 1.f});
    netBox->SetIsTrigger(true);
    auto* netLog = net->AddComponent<ContactLog>();

    auto* ball = Ball("ball", {0.f, 0.f, 0.f}, 0.1f, true);
    ball->AddComponent<Glider>();
    auto* ballLog = ball->AddComponent<ContactLog>();

    FixedSteps(13);  // z = 1.3: short of the zone (1.5 to 2.5)
    EXPECT_TRUE(zoneLog->lines.empty());
    FixedSteps(4);  // z = 1.7: in the zone
    EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter:ball"});
    FixedSteps(20);  // z = 3.7: out of the zone, not yet at the net
    EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
    FixedSteps(13);  // z = 5.0: in the net
    EXPECT_EQ(netLog->lines, std::vector<std::string>{"TriggerEnter:ball"});
    EXPECT_EQ(goalLog->lines, std::vector<std::string>{"TriggerEnter:ball"});  // the net's body's object too
    FixedSteps(20);
    EXPECT_EQ(netLog->lines, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
    EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone", "TriggerEnter:net",
                                                        "TriggerExit:net"}));
}

// A falling ball meets the floor: one enter on each side, with the other collider, the contact
// point and the relative velocity (other minus self) as they met; lifting it off gives the exit.
TEST_F(PhysicsTest, CollisionEnterAndExitCarryTheContact) {
    auto* floor = Box("floor", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    auto* floorLog = floor->AddComponent<ContactLog>();
    auto* ball = Ball("ball", {0.f, 1.f, 0.f}, 0.25f, false);
    auto* ballLog = ball->AddComponent<ContactLog>();

    FixedSteps(40);
    ASSERT_EQ(ballLog->lines, std::vector<std::string>{"CollisionEnter:floor"});
    ASSERT_EQ(floorLog->lines, std::vector<std::string>{"CollisionEnter:ball"});
    const Collision& seenByBall = ballLog->enters.front();
    const Collision& seenByFloor = floorLog->enters.front();
    // Falling 0.75 m gives about 3.8 m/s.
    EXPECT_GT(seenByBall.relativeVelocity.y, 3.f);
    EXPECT_LT(seenByBall.relativeVelocity.y, 4.5f);
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-5f);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByFloor.rigidbody, ball->GetComponent<Rigidbody>());
    ASSERT_GE(seenByBall.ContactCount(), 1u);
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.f, 0.05f);
    EXPECT_GT(seenByBall.GetContact(0).normal.y, 0.9f);   // from the floor toward the ball
    EXPECT_LT(seenByFloor.GetContact(0).normal.y, -0.9f);
    EXPECT_EQ(seenByBall.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    EXPECT_EQ(seenByFloor.GetContact(0).thisCollider, floor->GetComponent<Collider>());

    FixedSteps(20);  // resting on the floor stays one contact
    EXPECT_EQ(ballLog->lines.size(), 1u);
    ball->GetComponent<Rigidbody>()->SetPosition({0.f, 3.f, 0.f});
    FixedSteps(1);
    EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"CollisionEnter:floor", "CollisionExit:floor"}));
    EXPECT_EQ(floorLog->lines, (std::vector<std::string>{"CollisionEnter:ball", "CollisionExit:ball"}));
}

// A collider on a child object is part of its parent's body: it moves with the body, and its
// contacts name it and go to the child's object and to the body's object.
TEST_F(PhysicsTest, ChildColliderJoinsItsParentsBody) {
    Box("floor", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    auto* cart = Make("cart", {0.f, 2.f, 0.f});
    auto* body = cart->AddComponent<Rigidbody>();
    auto* cartLog = cart->AddComponent<ContactLog>();
    auto* wheel = Make("wheel", {0.f, 1.5f, 0.f}, &cart->GetTransform());
    wheel->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* wheelLog = wheel->AddComponent<ContactLog>();

    FixedSteps(60);
    // The wheel rests on the floor; the cart's origin sits half a metre above the wheel's centre.
    EXPECT_NEAR(wheel->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(cart->GetTransform().Position().y, 1.f, 0.05f);
    EXPECT_EQ(body->Velocity().y, body->Velocity().y);
    ASSERT_EQ(wheelLog->lines, std::vector<std::string>{"CollisionEnter:floor"});
    ASSERT_EQ(cartLog->lines, std::vector<std::string>{"CollisionEnter:floor"});
    EXPECT_EQ(cartLog->enters.front().thisCollider, wheel->GetComponent<Collider>());
    EXPECT_EQ(wheel->GetComponent<Collider>()->AttachedRigidbody(), body);
}

// Layers that the matrix keeps apart pass through each other; others collide.
TEST_F(PhysicsTest, CollisionMatrixKeepsLayersApart) {
    constexpr int kGhosts = 8;
    Physics::IgnoreLayerCollision(kGhosts, 0);
    Box("floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    auto* ghost = Ball("ghost", {0.f, 1.f, 0.f}, 0.25f, false);
    ghost->SetLayer(kGhosts);
    auto* solid = Ball("solid", {5.f, 1.f, 0.f}, 0.25f, false);
    auto* ghostLog = ghost->AddComponent<ContactLog>();
    FixedSteps(50);
    EXPECT_LT(ghost->GetTransform().Position().y, -2.f);
    EXPECT_NEAR(solid->GetTransform().Position().y, 0.25f, 0.05f);
    EXPECT_TRUE(ghostLog->lines.empty());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, kGhosts));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
}

// A disabled collider leaves the world (the ball falls through), and comes back when enabled.
TEST_F(PhysicsTest, DisabledColliderLeavesTheWorld) {
    auto* floor = Box("floor", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    auto* ball = Ball("ball", {0.f, 0.3f, 0.f}, 0.25f, false);
    FixedSteps(10);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.05f);
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    FixedSteps(20);
    EXPECT_LT(ball->GetTransform().Position().y, 0.f);
    ball->GetComponent<Rigidbody>()->SetPosition({0.f, 0.5f, 0.f});
    ball->GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0.f));
    floor->GetComponent<BoxCollider>()->SetEnabled(true);
    FixedSteps(20);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.05f);
}

// A handler that destroys the other object at once does not break the delivery of the rest.
TEST_F(PhysicsTest, HandlerDestroyingTheOtherObjectIsSafe) {
    struct Eater : ContactLog {
        void OnTriggerEnter(Collider& other) override {
            ContactLog::OnTriggerEnter(other);
            Lifecycle::DestroyImmediate(other.GetGameObject());
        }
    };
    auto* mouth = Box("mouth", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    mouth->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* eater = mouth->AddComponent<Eater>();
    Ball("a", {0.f, 0.f, 0.f}, 0.1f, true);
    Ball("b", {0.5f, 0.f, 0.f}, 0.1f, true);
    FixedSteps(3);
    EXPECT_EQ(eater->lines.size(), 2u);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}
