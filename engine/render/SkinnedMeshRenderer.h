#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A renderer that holds its own mesh, posed by its object's animator. The pose is not
// simulated headless: the mesh as authored is its current pose. Template field "mesh".
class SkinnedMeshRenderer : public Renderer {
public:
    void Fields(FieldVisitor& v) override;

    const Mesh* GetMesh() const override { return &mesh_; }
    Bounds LocalBounds() const override { return mesh_.GetBounds(); }

    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }
    // The mesh in its current pose.
    Mesh BakeMesh() const { return mesh_; }

private:
    Mesh mesh_;
};

}  // namespace engine
