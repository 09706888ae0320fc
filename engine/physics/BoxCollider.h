#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box; `size` is the full edge lengths. Added to an object that draws a mesh while it still has
// its default size (a unit box at the centre), it takes the bounds of the mesh instead, as a
// ground built from meshes at run time needs.
class BoxCollider : public Collider {
public:
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    ColliderShape Shape() const override;

    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    glm::vec3 Size() const { return size_; }
    void SetSize(const glm::vec3& size);
    // Takes the centre and size of a local bounding box (a mesh's bounds).
    void FitBounds(const glm::vec3& center, const glm::vec3& size);
    // Takes the local bounds of the object's renderer; false (nothing changes) when it draws
    // nothing.
    bool FitToMesh();

private:
    glm::vec3 center_{0.f};
    glm::vec3 size_{1.f};
};

}  // namespace engine
