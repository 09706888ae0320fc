#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box; `size` is the full edge lengths. Left unsized in a template, it fits the bounds of the
// object's mesh when one is given to FitBounds.
class BoxCollider : public Collider {
public:
    std::string TypeName() const override { return "BoxCollider"; }
    void Fields(FieldVisitor& v) override;
    ColliderShape Shape() const override;

    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    glm::vec3 Size() const { return size_; }
    void SetSize(const glm::vec3& size);
    // Takes the centre and size of a local bounding box (a mesh's bounds).
    void FitBounds(const glm::vec3& center, const glm::vec3& size);

private:
    glm::vec3 center_{0.f};
    glm::vec3 size_{1.f};
};

}  // namespace engine
