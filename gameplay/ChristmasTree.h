#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <glm/glm.hpp>

#include <vector>

class Equipment;
class PhysicsPart;

// A decorated tree whose ornaments fly off once when the ball hits it hard enough: through a
// solid part at least minVelocityForBreak, or through a trigger part faster than that.
class ChristmasTree : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsBreaking() const { return isBreaking; }

    // Editor settings.
    std::vector<engine::Ref<Equipment>> equipments;
    std::vector<engine::Ref<PhysicsPart>> collisionParts;
    std::vector<engine::Ref<PhysicsPart>> triggerParts;
    float minVelocityForBreak = 0.f;

private:
    void OnPartCollision(engine::Collision& collision);
    void OnPartTrigger(engine::Collider& other);
    void Break(const glm::vec3& velocity, const glm::vec3& position);

    bool isBreaking = false;
    std::vector<engine::Subscription> partEvents_;
};
