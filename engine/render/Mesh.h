#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshKind.h"
#include "engine/render/SubMesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct CombineInstance;

// Render data for a shape the renderer builds itself: one procedural primitive of a size at
// the origin, and/or sub-meshes placed in the mesh's space (what combining meshes gives).
// Template JSON: {"kind": "Box", "size": [1, 2, 1]} or {"subMeshes": [{...}, ...]}.
struct Mesh {
    MeshKind kind = MeshKind::None;
    glm::vec3 size{1.f};
    std::vector<SubMesh> subMeshes;

    void Fields(FieldVisitor& v) {
        v.Field("kind", kind, kMeshKindNames);
        v.Field("size", size);
        v.Field("subMeshes", subMeshes);
    }

    static Mesh Primitive(MeshKind kind, const glm::vec3& size);
    // One sub-mesh per shape of every instance, each placed by its instance's matrix. A
    // matrix with shear (a rotated child of a non-uniformly scaled parent) keeps its
    // position, rotation and scale only.
    static Mesh Combine(const std::vector<CombineInstance>& instances);

    bool HasShape() const { return kind != MeshKind::None || !subMeshes.empty(); }
    // The primitive (when there is one) counts as the first sub-mesh.
    size_t SubMeshCount() const;
    // The box around every shape, in the mesh's own space; empty for a mesh without shapes.
    Bounds GetBounds() const;
};

}  // namespace engine
