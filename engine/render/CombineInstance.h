#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

namespace engine {

// A mesh and the matrix that places it, as handed to Mesh::Combine.
struct CombineInstance {
    Mesh mesh;
    glm::mat4 transform{1.f};
};

}  // namespace engine
