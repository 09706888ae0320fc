/*
 * Builds vertex and index lists for one procedural shape at the origin. Build picks a helper by
 * kind, and the helper appends to a shared Data, offsetting its indices by the vertices already
 * there. Box, plane, sphere and cylinder are made at unit size and then scaled, with their normals
 * corrected; a capsule is made at its real size and skips that pass. Triangles are wound so that
 * the cross product of their edges points outwards, and new faces must keep to that.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Steps around the y axis, and steps from pole to pole. kRings must stay even: ring kRings / 2 = 8
// then lies on the equator, where a capsule is split.
constexpr int kSegments = 24;
constexpr int kRings = 16;
constexpr float kPi = 3.14159265358979f;

// Corners go around the face in order and split along a-c. They are not shared between faces, so
// each face keeps a flat normal: a box takes 6 * 4 = 24 vertices and 36 indices.
void Quad(MeshBuilder::Data& out, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
          const glm::vec3& normal) {
    const auto base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.push_back({a, normal, {0.f, 0.f}});
    out.vertices.push_back({b, normal, {1.f, 0.f}});
    out.vertices.push_back({c, normal, {1.f, 1.f}});
    out.vertices.push_back({d, normal, {0.f, 1.f}});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

}  // namespace

void MeshBuilder::Box(Data& out) {
    const float h = 0.5f;
    // Each face counter-clockwise seen from outside (left-handed world, +z forward).
    Quad(out, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    Quad(out, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    Quad(out, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    Quad(out, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    Quad(out, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    Quad(out, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
}

void MeshBuilder::Plane(Data& out) {
    const float h = 0.5f;
    // One face, wound to face up; there is no second one for the underside.
    Quad(out, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
}

void MeshBuilder::Sphere(Data& out, float radius, float lift) {
    const auto base = static_cast<uint32_t>(out.vertices.size());
    // One extra ring at the equator when lifted, so the two halves join by a straight band.
    std::vector<std::pair<float, float>> rings;  // polar angle, vertical offset
    for (int r = 0; r <= kRings; ++r) {
        const float theta = kPi * static_cast<float>(r) / kRings;
        const float offset = r <= kRings / 2 ? lift : -lift;
        rings.push_back({theta, offset});
        // The equator ring is stored twice, at +lift and -lift. A capsule thus has 18 rings where
        // a sphere has 17.
        if (lift > 0.f && r == kRings / 2) rings.push_back({theta, -lift});
    }
    for (size_t r = 0; r < rings.size(); ++r) {
        const auto [theta, offset] = rings[r];
        // The column at s = kSegments repeats the first position with u = 1, so the texture does
        // not run backwards across the seam.
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.f * kPi * static_cast<float>(s) / kSegments;
            const glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            out.vertices.push_back({n * radius + glm::vec3(0.f, offset, 0.f), n,
                                    {static_cast<float>(s) / kSegments, 1.f - static_cast<float>(r) / (rings.size() - 1)}});
        }
    }
    const uint32_t stride = kSegments + 1;
    for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (uint32_t s = 0; s < kSegments; ++s) {
            const uint32_t a = base + r * stride + s, b = a + stride;
            // Here b lies one ring below a. At the poles a ring shrinks to a point, so one
            // triangle of each pair there has no area.
            for (uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) out.indices.push_back(i);
        }
    }
}

void MeshBuilder::Cylinder(Data& out) {
    const float h = 0.5f;
    const auto side = static_cast<uint32_t>(out.vertices.size());
    for (int s = 0; s <= kSegments; ++s) {
        const float phi = 2.f * kPi * static_cast<float>(s) / kSegments;
        const glm::vec3 n{std::cos(phi), 0.f, std::sin(phi)};
        const float u = static_cast<float>(s) / kSegments;
        // Top and bottom vertices alternate, so a is a top one, a + 1 the one below it and a + 2
        // the next top one.
        out.vertices.push_back({n * h + glm::vec3(0, h, 0), n, {u, 1.f}});
        out.vertices.push_back({n * h - glm::vec3(0, h, 0), n, {u, 0.f}});
    }
    for (uint32_t s = 0; s < kSegments; ++s) {
        const uint32_t a = side + s * 2;
        for (uint32_t i : {a, a + 2, a + 1, a + 2, a + 3, a + 1}) out.indices.push_back(i);
    }
    // The caps get vertices of their own because their normals point along y, not outwards as on
    // the side.
    for (float y : {h, -h}) {
        const glm::vec3 n{0.f, y > 0 ? 1.f : -1.f, 0.f};
        const auto centre = static_cast<uint32_t>(out.vertices.size());
        out.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.f * kPi * static_cast<float>(s) / kSegments;
            out.vertices.push_back({{std::cos(phi) * h, y, std::sin(phi) * h}, n,
                                    {0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f}});
        }
        for (uint32_t s = 0; s < kSegments; ++s) {
            // The rim runs the same way round on both caps, so the top one swaps its last two
            // indices to face up.
            if (y > 0) {
                for (uint32_t i : {centre, centre + s + 2, centre + s + 1}) out.indices.push_back(i);
            } else {
                for (uint32_t i : {centre, centre + s + 1, centre + s + 2}) out.indices.push_back(i);
            }
        }
    }
}

MeshBuilder::Data MeshBuilder::Build(MeshKind kind, const glm::vec3& size) {
    Data out;
    switch (kind) {
        case MeshKind::None: return out;
        case MeshKind::Box: Box(out); break;
        case MeshKind::Plane: Plane(out); break;
        case MeshKind::Sphere: Sphere(out, 0.5f, 0.f); break;
        case MeshKind::Cylinder: Cylinder(out); break;
        case MeshKind::Capsule: {
            // Built at its real size so the ends stay round: radius from x and z, the rest is the
            // straight part.
            const float radius = std::max(std::max(size.x, size.z), 0.f) * 0.5f;
            // Size (1, 2, 1) gives radius 0.5 and lift 0.5, so the top is at 0.5 + 0.5 = 1, half
            // the height. When y is no more than the diameter, lift is 0 and the result is a plain
            // sphere.
            const float lift = std::max(size.y * 0.5f - radius, 0.f);
            Sphere(out, radius, lift);
            // Squash to the x and z sizes when they differ.
            for (auto& v : out.vertices) {
                // Guards the division. For size (1, 4, 2) the radius is 1, so x shrinks by 0.5 and
                // z stays.
                if (radius > 0.f) {
                    v.position.x *= size.x * 0.5f / radius;
                    v.position.z *= size.z * 0.5f / radius;
                }
            }
            // Returns here because the loop below would apply the size a second time.
            return out;
        }
    }
    for (auto& v : out.vertices) {
        v.position *= size;
        // Normals follow the inverse scale; a flat axis keeps the unit normal.
        glm::vec3 n = v.normal;
        // For size (2, 1, 1) a normal of (0.71, 0.71, 0) becomes (0.35, 0.71, 0), then (0.45,
        // 0.89, 0) at unit length: it leans away from the stretched axis.
        for (int i = 0; i < 3; ++i) n[i] = size[i] != 0.f ? n[i] / size[i] : n[i];
        const float length = glm::length(n);
        v.normal = length > 0.f ? n / length : v.normal;
    }
    return out;
}

}  // namespace engine
