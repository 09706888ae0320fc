#pragma once

#include "engine/core/Component.h"

// An obstacle the ball pushes: on the first pass of the ball through its trigger, its own body
// gets one push along the ball's velocity.
class RagdollObstacle : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsRagdollAvailable() const { return isRagdollAvailable; }

    float forceCoefficient = 1.f;

private:
    bool isRagdollAvailable = true;
};
