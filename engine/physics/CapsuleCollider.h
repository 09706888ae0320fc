#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` is end to end, caps included (at least 2 x radius).
class CapsuleCollider : public Collider {
public:
    void Fields(FieldVisitor& v) override;
    ColliderShape Shape() const override;

    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    // 0 x, 1 y, 2 z.
    void SetDirection(int direction);

private:
    glm::vec3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
