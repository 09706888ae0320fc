// The procedural shapes span the size their mesh names, as the bounds and colliders assume, and
// a camera projects the world the way it draws it.
#include "RenderFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"

namespace {

using namespace engine;

// Measures the span from the built vertices rather than asking the mesh for its bounds, so the
// drawn shape is checked independently of the box arithmetic.
TEST(MeshBuilderTest, EveryShapeSpansItsSizeAroundTheOrigin) {
    struct Case {
        MeshKind kind;
        glm::vec3 size;
        glm::vec3 spans;
    };
    const std::vector<Case> cases = {
        {MeshKind::Box, {1, 2, 3}, {1, 2, 3}},
        {MeshKind::Sphere, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Cylinder, {1, 3, 1}, {1, 3, 1}},
        {MeshKind::Capsule, {1, 3, 1}, {1, 3, 1}},
        {MeshKind::Capsule, {1, 0.5f, 1}, {1, 1, 1}},  // never shorter than its round ends
        {MeshKind::Plane, {4, 0, 2}, {4, 0, 2}},
    };
    for (const auto& c : cases) {
        const auto data = MeshBuilder::Build(c.kind, c.size);
        ASSERT_FALSE(data.vertices.empty());
        // Indices are read in threes as triangles, so a remainder would leave an incomplete one.
        ASSERT_EQ(data.indices.size() % 3, 0u);
        glm::vec3 min(1e9f), max(-1e9f);
        for (const auto& v : data.vertices) {
            min = glm::min(min, v.position);
            max = glm::max(max, v.position);
            // Lighting expects unit normals, and a zero or NaN normal fails here too.
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-3f);
        }
        // An index at or past the vertex count would read outside the vertex array.
        for (uint32_t i : data.indices) ASSERT_LT(i, data.vertices.size());
        rendertest::ExpectNear(max - min, c.spans, kMeshKindNames[size_t(c.kind)].data());
        // The span alone would not notice a shifted shape, so the midpoint is checked as well.
        rendertest::ExpectNear((max + min) * 0.5f, glm::vec3(0.f), "centred");
    }
    EXPECT_TRUE(MeshBuilder::Build(MeshKind::None, {1, 1, 1}).vertices.empty());
}

class CameraProjectionTest : public rendertest::RenderScene {};

TEST_F(CameraProjectionTest, WorldPointsLandWhereTheCameraLooks) {
    GameObject* object = scene.CreateGameObject("Camera");
    auto* camera = object->AddComponent<Camera>();
    // Unrotated, the camera looks along +z, so the point at z 4 lies 4 + 6 = 10 ahead. It lands at
    // the middle of the screen, 1080 / 2 and 1920 / 2, and the z of the result is that distance.
    object->GetTransform().SetPosition({0, 3, -6});
    const glm::vec2 screen{1080, 1920};

    const glm::vec3 ahead = camera->WorldToScreenPoint({0, 3, 4}, screen);
    EXPECT_NEAR(ahead.x, 540.f, 0.5f);
    EXPECT_NEAR(ahead.y, 960.f, 0.5f);
    EXPECT_NEAR(ahead.z, 10.f, 1e-3f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 3, 4}, screen).x, 540.f) << "+x is to the right";
    EXPECT_GT(camera->WorldToScreenPoint({0, 4, 4}, screen).y, 960.f) << "+y is up";
    // This point is 4 behind the camera. Its x and y say nothing useful then, so callers have to
    // look at the sign of z.
    EXPECT_LT(camera->WorldToScreenPoint({0, 3, -10}, screen).z, 0.f) << "behind the camera";

    object->GetTransform().SetEulerAngles({0, 90, 0});  // now looking along +x
    // After the turn, x 10 is straight ahead at distance 10.
    const glm::vec3 side = camera->WorldToScreenPoint({10, 3, -6}, screen);
    EXPECT_NEAR(side.x, 540.f, 0.5f);
    EXPECT_NEAR(side.z, 10.f, 1e-3f);
}

}  // namespace
