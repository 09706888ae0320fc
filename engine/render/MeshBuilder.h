#pragma once

#include "engine/render/MeshKind.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// The triangles of a procedural shape of a size, centred at the origin as MeshKind describes.
class MeshBuilder {
public:
    struct Vertex {
        glm::vec3 position{0.f};
        glm::vec3 normal{0.f, 1.f, 0.f};
        glm::vec2 uv{0.f};
    };
    struct Data {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    // Empty for MeshKind::None.
    static Data Build(MeshKind kind, const glm::vec3& size);

private:
    static void Box(Data& out);
    static void Plane(Data& out);
    // A sphere of radius 0.5 whose top half is lifted by `lift` and bottom half lowered by it
    // (a capsule's ends when lift > 0).
    static void Sphere(Data& out, float radius, float lift);
    static void Cylinder(Data& out);
};

}  // namespace engine
