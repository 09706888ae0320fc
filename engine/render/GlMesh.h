#pragma once

#include "engine/render/MeshBuilder.h"

namespace engine {

// A shape's triangles on the GL side: position, normal and texture coordinate per vertex.
class GlMesh {
public:
    explicit GlMesh(const MeshBuilder::Data& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ebo_ = 0;
    int count_ = 0;
};

}  // namespace engine
