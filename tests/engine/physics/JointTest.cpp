#include "PhysicsFixture.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

struct Limb {
    GameObject* object;
    Rigidbody* body;
};

}  // namespace

class JointTest : public PhysicsTest {
protected:
    Limb Bone(const std::string& name, const glm::vec3& position, bool kinematic) {
        auto* object = Make(name, position);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.1f);
        capsule->SetHeight(0.5f);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        return {object, body};
    }
};

// A bone hung from a held bone by a character joint stays joined at the anchor as the two swing
// and fall; the same bone without a joint falls away. Joined bones do not push each other apart.
TEST_F(JointTest, CharacterJointKeepsBonesTogether) {
    const Limb upper = Bone("upper", {0.f, 5.f, 0.f}, true);
    const Limb lower = Bone("lower", {0.f, 4.6f, 0.f}, false);
    auto* joint = lower.object->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(upper.body);
    joint->SetAnchor({0.f, 0.2f, 0.f});  // the midpoint of the two centres
    joint->SetAxis({0.f, 1.f, 0.f});
    joint->SetLimits(40.f, 40.f, 20.f);
    const Limb loose = Bone("loose", {3.f, 4.6f, 0.f}, false);

    lower.body->AddForce({2.f, 0.f, 1.f}, ForceMode::Impulse);  // a kick to swing it
    FixedSteps(50);
    const glm::vec3 anchorOnLower = lower.object->GetTransform().TransformPoint({0.f, 0.2f, 0.f});
    EXPECT_LT(glm::length(anchorOnLower - glm::vec3(0.f, 4.8f, 0.f)), 0.03f);
    EXPECT_LT(loose.object->GetTransform().Position().y, 0.f);

    // Both bones free: they fall together and stay joined.
    upper.body->SetIsKinematic(false);
    FixedSteps(30);
    const glm::vec3 onUpper = upper.object->GetTransform().TransformPoint({0.f, -0.2f, 0.f});
    const glm::vec3 onLower = lower.object->GetTransform().TransformPoint({0.f, 0.2f, 0.f});
    EXPECT_LT(glm::length(onUpper - onLower), 0.03f);
    EXPECT_LT(upper.object->GetTransform().Position().y, 4.f);
}

// A hinge with limits lets its bone turn only about its axis, and not past the limit.
TEST_F(JointTest, HingeTurnsAboutItsAxisWithinLimits) {
    const Limb frame = Bone("frame", {0.f, 5.f, 0.f}, true);
    const Limb door = Bone("door", {0.f, 5.f, 0.5f}, false);
    door.body->SetUseGravity(false);
    auto* hinge = door.object->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(frame.body);
    hinge->SetAnchor({0.f, 0.f, -0.5f});
    hinge->SetAxis({0.f, 1.f, 0.f});
    hinge->SetLimits(true, -30.f, 30.f);
    door.body->SetVelocity({3.f, 2.f, 0.f});  // sideways and up: only the sideways part can act
    float widest = 0.f;
    for (int i = 0; i < 60; ++i) {
        FixedSteps(1);
        const glm::vec3 toDoor = door.object->GetTransform().Position() - glm::vec3(0.f, 5.f, 0.f);
        EXPECT_NEAR(glm::length(toDoor), 0.5f, 0.03f);
        EXPECT_NEAR(toDoor.y, 0.f, 0.03f);  // no turn about the other axes
        widest = std::max(widest, std::abs(std::atan2(toDoor.x, toDoor.z)) * 180.f / 3.14159265f);
    }
    EXPECT_GT(widest, 25.f);  // it turned up to the limit
    EXPECT_LT(widest, 40.f);  // and not far past it (free, it would spin round several times)
}
