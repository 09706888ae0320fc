/*
 * Describes meshes as primitive shapes with a size and placement rather than as vertices. Combine
 * flattens several meshes into one list of placed parts, and GetBounds merges the bounds of those
 * parts.
 */
#include "engine/render/Mesh.h"

#include "engine/render/CombineInstance.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

Bounds ShapeBounds(MeshKind kind, const glm::vec3& size) {
    if (kind == MeshKind::None) return {};
    glm::vec3 extent = glm::abs(size);
    if (kind == MeshKind::Plane) extent.y = 0.f;
    return Bounds(glm::vec3(0.f), extent);
}

}  // namespace

glm::mat4 SubMesh::Matrix() const {
    // Applied right to left: scale, then rotation, then position. Combine splits matrices into the
    // same three parts.
    return glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.f), scale);
}

Mesh Mesh::Primitive(MeshKind kind, const glm::vec3& size) {
    Mesh mesh;
    mesh.kind = kind;
    mesh.size = size;
    return mesh;
}

Mesh Mesh::Combine(const std::vector<CombineInstance>& instances) {
    Mesh out;
    auto add = [&out](MeshKind kind, const glm::vec3& size, const glm::mat4& matrix) {
        SubMesh part;
        part.kind = kind;
        part.size = size;
        part.position = glm::vec3(matrix[3]);
        glm::mat3 linear(matrix);
        // The length of each column is the scale along that axis.
        for (int axis = 0; axis < 3; ++axis) part.scale[axis] = glm::length(linear[axis]);
        // Lengths lose the sign, so a mirror on any axis is stored as negative x. A scale of (1,
        // 1, -1) becomes (-1, 1, 1) with a half turn about y, which gives the same matrix.
        if (glm::determinant(linear) < 0.f) part.scale.x = -part.scale.x;  // a mirror
        for (int axis = 0; axis < 3; ++axis) {
            if (part.scale[axis] != 0.f) linear[axis] /= part.scale[axis];
        }
        // A degenerate matrix (a zero scale) keeps its place and no rotation.
        const bool degenerate = glm::any(glm::equal(part.scale, glm::vec3(0.f)));
        part.rotation = degenerate ? glm::quat(1.f, 0.f, 0.f, 0.f) : glm::normalize(glm::quat_cast(linear));
        out.subMeshes.push_back(part);
    };
    for (const auto& instance : instances) {
        if (instance.mesh.kind != MeshKind::None) add(instance.mesh.kind, instance.mesh.size, instance.transform);
        // A part is placed inside its own mesh first, then by the instance's transform.
        for (const auto& part : instance.mesh.subMeshes) add(part.kind, part.size, instance.transform * part.Matrix());
    }
    return out;
}

size_t Mesh::SubMeshCount() const {
    return subMeshes.size() + (kind != MeshKind::None ? 1 : 0);
}

Bounds Mesh::GetBounds() const {
    bool any = false;
    Bounds out;
    auto grow = [&](const Bounds& b) {
        // The first shape replaces the default bounds instead of growing them, so a mesh away from
        // the origin does not get bounds stretched back to it.
        if (!any) out = b;
        else out.Encapsulate(b);
        any = true;
    };
    if (kind != MeshKind::None) grow(ShapeBounds(kind, size));
    for (const auto& part : subMeshes) {
        if (part.kind == MeshKind::None) continue;
        grow(ShapeBounds(part.kind, part.size).Transformed(part.Matrix()));
    }
    return out;
}

}  // namespace engine
