/*
 * Checks the conversion between Euler angles and quaternions, and how poses follow a parent. The
 * Euler test works on plain quaternions, while the EngineTest cases build objects in a scene, link
 * them through SetParent and compare poses after each change.
 */
#include "CoreFixture.h"

#include "engine/core/Transform.h"

#include <glm/gtc/epsilon.hpp>

using namespace coretest;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(TransformEuler, RoundTripsInTheFixedOrder) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 100, 5}, {45, 270, 200}};
    for (auto& e : cases) {
        const glm::quat q = engine::Transform::FromEuler(e);
        const glm::quat back = engine::Transform::FromEuler(engine::Transform::ToEuler(q));
        // Rotations are compared instead of angles because one rotation has several Euler triples.
        // The abs is needed because q and -q are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    // Z applies first, then X, then Y: yaw 90 turns forward (+Z) to +X regardless of roll.
    const glm::quat q = engine::Transform::FromEuler({0, 90, 30});
    ExpectNear(q * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST_F(EngineTest, WorldPoseFollowsParentAndSetParentKeepsWorld) {
    auto* parent = Make("p");
    auto* child = Make("c");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    child->GetTransform().SetLocalPosition({0, 0, 1});
    // The child's local +Z offset of 1 is scaled to 2 and turned by yaw 90 onto +X, so its world x
    // is 10 + 2 = 12.
    ExpectNear(child->GetTransform().Position(), {12, 0, 0});

    child->GetTransform().SetParent(nullptr, true);
    ExpectNear(child->GetTransform().Position(), {12, 0, 0});
    // Without a parent, the child has to carry the scale of 2 itself to keep its world size.
    ExpectNear(child->GetTransform().LocalScale(), {2, 2, 2});

    child->GetTransform().SetParent(&parent->GetTransform(), true);
    ExpectNear(child->GetTransform().LocalPosition(), {0, 0, 1});
    EXPECT_EQ(parent->GetTransform().Find("c"), &child->GetTransform());
    EXPECT_EQ(scene.Find("p/c"), child);
}

TEST_F(EngineTest, SetParentRefusesACycle) {
    auto* a = Make("a");
    auto* b = Make("b");
    b->GetTransform().SetParent(&a->GetTransform());
    // This link would close a loop, so it must leave a as a root.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
}
