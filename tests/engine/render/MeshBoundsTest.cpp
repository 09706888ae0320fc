/*
 * Checks the boxes that meshes and renderers report, from a single primitive up to a renderer
 * under a turned and scaled parent. A mesh box comes from the mesh's own shape and its placed
 * pieces, and a renderer carries that box into the world through its transform. The mesh tests
 * need no scene, while the renderer tests build objects in the scene of RenderScene. Expected
 * boxes are written as centre and full size, not as corners.
 */
#include "RenderFixture.h"

#include "engine/render/CombineInstance.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

namespace rendertest {
namespace {

// Copies one piece into a mesh that has no shape of its own, so GetBounds can report nothing but
// that piece, still at its place in the combined mesh. at() throws if the index is out of range.
Bounds PieceBounds(const Mesh& mesh, size_t index) {
    Mesh one;
    one.subMeshes = {mesh.subMeshes.at(index)};
    return one.GetBounds();
}

TEST(MeshTest, EachPrimitiveSpansItsSizeAroundItsOrigin) {
    struct Case {
        MeshKind kind;
        glm::vec3 size;
        glm::vec3 expected;
    };
    // The last two cases are the special ones: a plane ignores its y size and stays flat, and a
    // negative size spans its absolute value.
    for (const Case& c : {Case{MeshKind::Box, {1, 2, 3}, {1, 2, 3}}, Case{MeshKind::Sphere, {2, 2, 2}, {2, 2, 2}},
                          Case{MeshKind::Capsule, {1, 2, 1}, {1, 2, 1}}, Case{MeshKind::Cylinder, {0.5f, 3, 0.5f}, {0.5f, 3, 0.5f}},
                          Case{MeshKind::Plane, {10, 4, 20}, {10, 0, 20}}, Case{MeshKind::Box, {-2, 1, 1}, {2, 1, 1}}}) {
        SCOPED_TRACE(std::string(kMeshKindNames[static_cast<int>(c.kind)]));
        const Mesh mesh = Mesh::Primitive(c.kind, c.size);
        EXPECT_TRUE(mesh.HasShape());
        EXPECT_EQ(mesh.SubMeshCount(), 1u);
        ExpectBounds(mesh.GetBounds(), glm::vec3(0), c.expected);
    }
    // A mesh without a shape reports a zero box at the origin, so callers get finite numbers.
    const Mesh none;
    EXPECT_FALSE(none.HasShape());
    EXPECT_EQ(none.SubMeshCount(), 0u);
    ExpectBounds(none.GetBounds(), glm::vec3(0), glm::vec3(0));
}

TEST(MeshTest, CombiningPlacesEachPieceByItsMatrix) {
    // Three ground planes end to end along z, the middle one turned half round and the last
    // one twice as long: what a level strip combines into one floor.
    const Mesh plane = Mesh::Primitive(MeshKind::Plane, {4, 1, 10});
    // A plane 10 long reaches 5 to either side of its centre, so the three pieces cover z 0 to 10,
    // 10 to 20 and, doubled in length, 20 to 40. Together that is 40 long around z 20.
    const glm::mat4 first = glm::translate(glm::mat4(1), {0, 0, 5});
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1), {0, 0, 15}), glm::radians(180.f), {0, 1, 0});
    const glm::mat4 longer = glm::scale(glm::translate(glm::mat4(1), {0, 0, 30}), {1, 1, 2});
    const Mesh floor = Mesh::Combine({{plane, first}, {plane, turned}, {plane, longer}});

    // A combined mesh has no kind of its own; its shape lies wholly in subMeshes.
    EXPECT_EQ(floor.kind, MeshKind::None);
    ASSERT_EQ(floor.SubMeshCount(), 3u);
    ExpectNear(floor.subMeshes[1].position, {0, 0, 15}, "turned piece");
    ExpectNear(floor.subMeshes[2].scale, {1, 1, 2}, "longer piece");
    ExpectBounds(floor.GetBounds(), {0, 0, 20}, {4, 0, 40});

    // Combining a combined mesh again keeps every piece where it was, moved as a whole.
    const Mesh moved = Mesh::Combine({{floor, glm::translate(glm::mat4(1), {1, 0, 0})}});
    // Still three pieces: combining flattens the pieces of its input instead of nesting a mesh
    // within a mesh.
    EXPECT_EQ(moved.SubMeshCount(), 3u);
    ExpectBounds(moved.GetBounds(), {1, 0, 20}, {4, 0, 40});
}

TEST(MeshTest, ACollapsedOrMirroredPieceStaysWhereItWasPlaced) {
    const Mesh box = Mesh::Primitive(MeshKind::Box, {2, 2, 2});
    // Scaling by zero leaves the matrix an x axis of length zero, and normalising that axis to
    // read the rotation would give NaN. The box must come out flat at x 5. The mirrored one must
    // keep a positive width of 2 at x -5.
    const Mesh mesh = Mesh::Combine({{box, glm::scale(glm::translate(glm::mat4(1), {5, 0, 0}), {0, 1, 1})},
                                     {box, glm::scale(glm::translate(glm::mat4(1), {-5, 0, 0}), {-1, 1, 1})}});
    ASSERT_EQ(mesh.SubMeshCount(), 2u);
    ExpectBounds(PieceBounds(mesh, 0), {5, 0, 0}, {0, 2, 2});
    ExpectBounds(PieceBounds(mesh, 1), {-5, 0, 0}, {2, 2, 2});
}

class RendererBounds : public RenderScene {
protected:
    // A box renderer under a turned, scaled parent.
    MeshRenderer* MakeBox(const glm::vec3& size) {
        // The parent's position, turn and scale all differ from the defaults, so skipping one of
        // them shows in the world box.
        parent = scene.CreateGameObject("Parent");
        parent->GetTransform().SetPosition({10, 0, 0});
        parent->GetTransform().SetEulerAngles({0, 90, 0});
        parent->GetTransform().SetLocalScale({2, 2, 2});
        child = scene.CreateGameObject("Box");
        // The child keeps its local values when it is attached, so the parent's turn and scale act
        // on it in full. The sizes expected by the test rely on that.
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        child->GetTransform().SetLocalPosition({0, 0, 1});
        child->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(MeshKind::Box, size));
        return child->AddComponent<MeshRenderer>();
    }
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

// The box centre at local z 1 is doubled to 2 and turned onto x, which gives 10 + 2 = 12. The size
// 1, 2, 3 doubles to 2, 4, 6, and the quarter turn swaps x and z to give 6, 4, 2.
TEST_F(RendererBounds, WorldBoxFollowsTheTransformAndStaysWhileHiddenOrInactive) {
    MeshRenderer* renderer = MakeBox({1, 2, 3});
    ExpectBounds(renderer->LocalBounds(), {0, 0, 0}, {1, 2, 3});
    // Turned a quarter about y: local z lies along world x, doubled by the parent's scale.
    ExpectBounds(renderer->GetBounds(), {12, 0, 0}, {6, 4, 2});

    renderer->SetEnabled(false);
    ExpectBounds(renderer->GetBounds(), {12, 0, 0}, {6, 4, 2});
    parent->SetActive(false);
    ExpectBounds(renderer->GetBounds(), {12, 0, 0}, {6, 4, 2});
    // Moving the inactive parent still moves the box, to x 0 + 2 and y 5, so the bounds follow the
    // present transform without needing a frame or an active object.
    parent->GetTransform().SetPosition({0, 5, 0});
    ExpectBounds(renderer->GetBounds(), {2, 5, 0}, {6, 4, 2});
}

TEST_F(RendererBounds, RenderersWithoutAShapeHaveNoBox) {
    GameObject* bare = scene.CreateGameObject("Bare");
    auto* noFilter = bare->AddComponent<MeshRenderer>();
    EXPECT_EQ(noFilter->GetMesh(), nullptr);
    EXPECT_TRUE(noFilter->GetBounds().IsEmpty());

    auto* sprite = scene.CreateGameObject("Face")->AddComponent<SpriteRenderer>();
    // Without a sprite name there is nothing to draw and the box is empty. Once named, the sprite
    // counts as a flat square of 1 by 1 around its transform.
    EXPECT_TRUE(sprite->GetBounds().IsEmpty());
    sprite->SetSprite("Emoji/Smile");
    sprite->GetTransform().SetPosition({0, 2, 0});
    ExpectBounds(sprite->GetBounds(), {0, 2, 0}, {1, 1, 0});

    auto* skinned = scene.CreateGameObject("Body")->AddComponent<SkinnedMeshRenderer>();
    // A skinned renderer holds its mesh itself and needs no MeshFilter. The capsule's height of 2,
    // scaled by 0.5, gives the height of 1 expected below.
    skinned->SetMesh(Mesh::Primitive(MeshKind::Capsule, {1, 2, 1}));
    skinned->GetTransform().SetLocalScale({1, 0.5f, 1});
    ExpectBounds(skinned->GetBounds(), {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(skinned->BakeMesh().kind, MeshKind::Capsule);
}

}  // namespace
}  // namespace rendertest
