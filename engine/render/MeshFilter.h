#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that a MeshRenderer on the same object draws. Template field "mesh".
class MeshFilter : public Component {
public:
    void Fields(FieldVisitor& v) override;

    const Mesh& GetMesh() const { return mesh_; }
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }

private:
    Mesh mesh_;
};

}  // namespace engine
