#pragma once

#include <array>
#include <string_view>

namespace engine {

// The procedural shapes a mesh is built from. Each spans its size around its origin: a
// sphere's size is its diameter on each axis, a capsule or cylinder stands along y (size x
// and z the diameter, y the full height), a plane lies in x-z and has no height.
enum class MeshKind { None, Box, Sphere, Capsule, Cylinder, Plane };

inline constexpr std::array<std::string_view, 6> kMeshKindNames{"None", "Box", "Sphere", "Capsule", "Cylinder", "Plane"};

}  // namespace engine
