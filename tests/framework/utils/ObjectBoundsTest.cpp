/*
 * Checks which renderers ObjectBounds::Calculate takes into an object's world box and what it
 * returns when none counts. The fixture's helpers build a small hierarchy in a live scene, then
 * the expected corners are compared axis by axis with a small tolerance. Both tests change the
 * same hierarchy and calculate again, so later expectations depend on the steps before them.
 */
#include "framework/utils/ObjectBounds.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Orvik::Core::Utils::ObjectBounds;

class ObjectBoundsTest : public ::testing::Test {
protected:
    GameObject* Child(GameObject* parent, const char* name, const glm::vec3& position) {
        GameObject* go = scene.CreateGameObject(name);
        if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
        // Set after parenting, so the position is read in the parent's space: {0, 1, 0} under a
        // root at {10, 0, 0} ends up at {10, 1, 0} in the world.
        go->GetTransform().SetLocalPosition(position);
        return go;
    }
    MeshRenderer* Box(GameObject* parent, const char* name, const glm::vec3& position, const glm::vec3& size) {
        GameObject* go = Child(parent, name, position);
        go->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(MeshKind::Box, size));
        return go->AddComponent<MeshRenderer>();
    }
    static void Expect(const Bounds& b, const glm::vec3& min, const glm::vec3& max) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.Min()[axis], min[axis], 1e-4f) << "min axis " << axis;
            EXPECT_NEAR(b.Max()[axis], max[axis], 1e-4f) << "max axis " << axis;
        }
    }

    // Members are initialised in the order declared: the engine needs the clock and the scene
    // needs the engine, so these three lines must keep their order.
    ManualClock clock;
    Engine engine{clock};
    Scene& scene = engine.CreateScene("bounds");
};

TEST_F(ObjectBoundsTest, EnclosesEveryMeshRendererOfTheActiveHierarchy) {
    GameObject* root = Child(nullptr, "Skin", {10, 0, 0});
    Box(root, "Body", {0, 1, 0}, {1, 2, 1});
    MeshRenderer* hat = Box(root, "Hat", {0, 2.5f, 0}, {0.5f, 0.5f, 0.5f});
    auto* body = scene.CreateGameObject("Torso");
    body->GetTransform().SetParent(&root->GetTransform(), false);
    body->AddComponent<SkinnedMeshRenderer>()->SetMesh(Mesh::Primitive(MeshKind::Sphere, {3, 1, 1}));

    // Drawn things without a mesh do not count, nor does a box of no size.
    Child(root, "Face", {0, 10, 0})->AddComponent<SpriteRenderer>()->SetSprite("Emoji/Smile");
    Child(root, "Trail", {0, -10, 0})->AddComponent<TrailRenderer>();
    Box(root, "Flat", {0, -20, 0}, {0, 0, 0});
    Child(root, "NoMesh", {0, 20, 0})->AddComponent<MeshRenderer>();
    Child(root, "EmptyFilter", {0, 30, 0})->AddComponent<MeshFilter>()->GetGameObject().AddComponent<MeshRenderer>();

    // The torso, 3 wide around x = 10, gives 8.5 to 11.5 and the bottom at -0.5. The hat, centred
    // at 2.5 and 0.5 high, gives the top at 2.75.
    Expect(ObjectBounds::Calculate(*root), {8.5f, -0.5f, -0.5f}, {11.5f, 2.75f, 0.5f});

    // A switched-off renderer still counts; one under an inactive object does not.
    hat->SetEnabled(false);
    Expect(ObjectBounds::Calculate(*root), {8.5f, -0.5f, -0.5f}, {11.5f, 2.75f, 0.5f});
    hat->GetGameObject().SetActive(false);
    body->SetActive(false);
    // With hat and torso inactive the body alone is left: 1 wide around x = 10, and 2 high around
    // y = 1, hence 0 to 2.
    Expect(ObjectBounds::Calculate(*root), {9.5f, 0, -0.5f}, {10.5f, 2, 0.5f});
}

TEST_F(ObjectBoundsTest, NoBoxGivesZeroCentreAndSize) {
    GameObject* root = Child(nullptr, "Empty", {5, 5, 5});
    Box(root, "Flat", {1, 1, 1}, {0, 0, 0});
    const Bounds b = ObjectBounds::Calculate(*root);
    // The root stands at {5, 5, 5}, so a zero centre shows that its own position is not used as a
    // fallback.
    EXPECT_EQ(b.center, glm::vec3(0));
    EXPECT_EQ(b.Size(), glm::vec3(0));

    // The first box is taken as it is, not grown from the origin.
    Box(root, "Far", {100, 0, 0}, {2, 2, 2});
    // Root 5 plus local 100 puts the centre at x = 105, and half of size 2 reaches 1 to either
    // side.
    Expect(ObjectBounds::Calculate(*root), {104, 4, 4}, {106, 6, 6});
}

}  // namespace
