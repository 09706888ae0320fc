#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on its object; without one it draws nothing and has no box.
class MeshRenderer : public Renderer {
public:
    const Mesh* GetMesh() const override;
    Bounds LocalBounds() const override;

    MeshFilter* Filter() const;
};

}  // namespace engine
