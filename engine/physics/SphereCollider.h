/*
 * A collider in the form of a sphere, whose centre and radius are changed through checking setters
 * and read back through Shape().
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    void Fields(FieldVisitor& v) override;
    ColliderShape Shape() const override;

    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    glm::vec3 center_{0.f};
    float radius_ = 0.5f;
};

}  // namespace engine
