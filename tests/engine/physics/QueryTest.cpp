#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>

using namespace engine;
using physicstest::PhysicsTest;

namespace {
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->GetGameObject().Name());
    return names;
}
}  // namespace

// A sphere cast returns every collider on its way, nearest first, with the distance travelled to
// each; triggers and masked layers drop out when asked.
TEST_F(PhysicsTest, SphereCastAllReturnsEveryHitNearestFirst) {
    constexpr int kBack = 9;
    Box("far", {0.f, 0.f, 9.f}, {1.f, 1.f, 1.f});
    Box("near", {0.f, 0.f, 3.f}, {1.f, 1.f, 1.f});
    auto* zone = Box("zone", {0.f, 0.f, 6.f}, {1.f, 1.f, 1.f});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Box("aside", {5.f, 0.f, 6.f}, {1.f, 1.f, 1.f});
    Box("back", {0.f, 0.f, 12.f}, {1.f, 1.f, 1.f})->SetLayer(kBack);

    const auto all = Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.25f, {0.f, 0.f, 1.f}, 20.f);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "zone", "far", "back"}));
    ASSERT_FALSE(all.empty());
    EXPECT_NEAR(all.front().distance, 2.25f, 0.02f);  // the near face at 2.5, less the radius
    EXPECT_LT(all.front().normal.z, -0.9f);

    const auto solid = Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.25f, {0.f, 0.f, 2.f}, 20.f,
                                              Physics::kAllLayers & ~(1u << kBack), QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(solid), (std::vector<std::string>{"near", "far"}));

    // A step that stops short of the first box meets nothing; the step that reaches it is blocked.
    EXPECT_TRUE(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.25f, {0.f, 0.f, 1.f}, 2.f).empty());
    EXPECT_EQ(Names(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.25f, {0.f, 0.f, 1.f}, 2.5f)),
              std::vector<std::string>{"near"});
}

// A sphere cast meets spheres and boxes alike: at the distance where they first touch, or at
// once when it starts inside one and moves deeper; starting inside and moving out meets nothing.
TEST_F(PhysicsTest, SphereCastStartingInsideHitsOnlyMovingDeeper) {
    Box("box", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    Ball("ball", {10.f, 0.f, 0.f}, 0.5f, true);
    struct Case {
        const char* what;
        glm::vec3 origin;
        glm::vec3 direction;
        float length;
        const char* hit;  // null: nothing
        float distance;
    } cases[] = {
        {"box ahead", {0.f, 0.f, -3.f}, {0.f, 0.f, 1.f}, 2.5f, "box", 2.25f},
        {"sphere ahead", {10.f, 0.f, -3.f}, {0.f, 0.f, 1.f}, 2.5f, "ball", 2.25f},
        {"sphere off to the side", {10.f, 0.7f, -3.f}, {0.f, 0.f, 1.f}, 3.f, "ball", 3.f - std::sqrt(0.75f * 0.75f - 0.49f)},
        {"short of the sphere", {10.f, 0.f, -3.f}, {0.f, 0.f, 1.f}, 2.f, nullptr, 0.f},
        {"past the sphere's side", {10.f, 0.8f, -3.f}, {0.f, 0.f, 1.f}, 6.f, nullptr, 0.f},
        {"into the box's face", {0.f, 0.f, 0.6f}, {0.f, 0.f, -1.f}, 2.5f, "box", 0.f},
        {"out of the box's face", {0.f, 0.f, 0.6f}, {0.f, 0.f, 1.f}, 2.5f, nullptr, 0.f},
        {"into the sphere", {10.f, 0.f, 0.6f}, {0.f, 0.f, -1.f}, 2.5f, "ball", 0.f},
        {"out of the sphere", {10.f, 0.f, 0.6f}, {0.f, 0.f, 1.f}, 2.5f, nullptr, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hits = Physics::SphereCastAll(c.origin, 0.25f, c.direction, c.length);
        if (!c.hit) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].collider->GetGameObject().Name(), c.hit);
        EXPECT_NEAR(hits[0].distance, c.distance, 0.02f);
    }
}

// The cast sees colliders where their transforms are now, before any step.
TEST_F(PhysicsTest, SphereCastSeesMovedObjectsAtOnce) {
    auto* box = Box("box", {0.f, 0.f, 3.f}, {1.f, 1.f, 1.f});
    FixedSteps(1);
    box->GetTransform().SetPosition({10.f, 0.f, 3.f});
    EXPECT_TRUE(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.25f, {0.f, 0.f, 1.f}, 10.f).empty());
}

// Bad casts find nothing and say why.
TEST_F(PhysicsTest, SphereCastWithBadInputFindsNothing) {
    Box("box", {0.f, 0.f, 3.f}, {1.f, 1.f, 1.f});
    ScopedLogCapture log;
    EXPECT_TRUE(Physics::SphereCastAll({0.f, 0.f, 0.f}, 0.25f, {0.f, 0.f, 0.f}, 10.f).empty());
    EXPECT_TRUE(Physics::SphereCastAll({0.f, 0.f, 0.f}, std::nanf(""), {0.f, 0.f, 1.f}, 10.f).empty());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "SphereCastAll"));
}

// Overlaps find every collider touching the sphere, each once; the buffer version stops at the
// buffer's size and says how many it wrote.
TEST_F(PhysicsTest, OverlapSphereFindsAllAndTheBufferCapsThem) {
    for (int i = 0; i < 5; ++i) Box("in" + std::to_string(i), {float(i) - 2.f, 0.f, 0.f}, {0.5f, 0.5f, 0.5f});
    Box("out", {0.f, 0.f, 8.f}, {0.5f, 0.5f, 0.5f});
    auto* body = Make("body", {0.f, 1.f, 0.f});
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Make("limb", {0.f, 1.f, 0.f}, &body->GetTransform())->AddComponent<SphereCollider>()->SetRadius(0.2f);

    const auto all = Physics::OverlapSphere({0.f, 0.f, 0.f}, 3.f);
    EXPECT_EQ(all.size(), 6u);  // five boxes and the limb, the far box not
    std::array<Collider*, 3> buffer{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.f, 0.f, 0.f}, 3.f, buffer), 3);
    for (auto* c : buffer) EXPECT_NE(c, nullptr);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.f, 0.f, 20.f}, 1.f, buffer), 0);
    // The limb belongs to the body and is found as itself.
    const auto limb = Physics::OverlapSphere({0.f, 1.f, 0.f}, 0.1f);
    ASSERT_EQ(limb.size(), 1u);
    EXPECT_EQ(limb.front()->GetGameObject().Name(), "limb");
    EXPECT_EQ(limb.front()->AttachedRigidbody(), body->GetComponent<Rigidbody>());
}

// Closest points, as ragdolls and goals measure hits with them.
TEST_F(PhysicsTest, ClosestPointOnEachShape) {
    auto* box = Box("box", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    auto* sphere = Make("sphere", {5.f, 0.f, 0.f});
    sphere->AddComponent<SphereCollider>()->SetRadius(1.f);
    auto* capsule = Make("capsule", {10.f, 0.f, 0.f});
    auto* c = capsule->AddComponent<CapsuleCollider>();
    c->SetRadius(0.5f);
    c->SetHeight(3.f);
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(box->GetComponent<Collider>()->ClosestPoint({3.f, 0.5f, 0.f}), {1.f, 0.5f, 0.f}));
    EXPECT_TRUE(near(box->GetComponent<Collider>()->ClosestPoint({0.2f, 0.f, 0.f}), {0.2f, 0.f, 0.f}));
    EXPECT_TRUE(near(sphere->GetComponent<Collider>()->ClosestPoint({5.f, 4.f, 0.f}), {5.f, 1.f, 0.f}));
    EXPECT_TRUE(near(c->ClosestPoint({10.f, 5.f, 0.f}), {10.f, 1.5f, 0.f}));
    EXPECT_TRUE(near(c->ClosestPoint({12.f, 0.5f, 0.f}), {10.5f, 0.5f, 0.f}));
}

// A box collider added to an object that draws a mesh takes the mesh's bounds, and stands where
// the mesh is; one given a size keeps it.
TEST_F(PhysicsTest, BoxColliderAddedToAMeshTakesItsBounds) {
    auto* ground = Make("ground", {0.f, 0.f, 0.f});
    ground->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(MeshKind::Box, {4.f, 0.5f, 10.f}));
    ground->AddComponent<MeshRenderer>();
    auto* fitted = ground->AddComponent<BoxCollider>();
    EXPECT_EQ(fitted->Size(), glm::vec3(4.f, 0.5f, 10.f));
    const auto hits = Physics::SphereCastAll({0.f, 5.f, 4.5f}, 0.1f, {0.f, -1.f, 0.f}, 10.f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 5.f - 0.25f - 0.1f, 0.02f);

    auto* sized = Make("sized", {20.f, 0.f, 0.f});
    sized->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(MeshKind::Box, {4.f, 0.5f, 10.f}));
    sized->AddComponent<MeshRenderer>();
    auto* box = sized->AddComponent<BoxCollider>();
    box->SetSize({1.f, 2.f, 3.f});
    EXPECT_EQ(box->Size(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_FALSE(Make("bare")->AddComponent<BoxCollider>()->FitToMesh());
}
