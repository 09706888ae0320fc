#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/render/MeshKind.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// One shape of a combined mesh, placed in the mesh's own space.
struct SubMesh {
    MeshKind kind = MeshKind::Box;
    glm::vec3 size{1.f};
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};

    void Fields(FieldVisitor& v) {
        v.Field("kind", kind, kMeshKindNames);
        v.Field("size", size);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
    }

    glm::mat4 Matrix() const;
};

}  // namespace engine
