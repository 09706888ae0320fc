#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

#include <vector>

// Turns a moving car's wheels by the distance it covered on the ground each frame.
class Car : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    std::vector<engine::Ref<engine::Transform>> wheels;
    // Degrees of wheel turn per unit of distance.
    float speedCoefficient = 1.f;

private:
    glm::vec3 lastPosition{0.f};
};
