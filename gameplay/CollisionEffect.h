#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"

// Plays an effect once, on the first hit by the ball.
class CollisionEffect : public engine::Component {
public:
    // How long the effect plays before it goes.
    static constexpr float kEffectTime = 4.f;

    void Fields(engine::FieldVisitor& v) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    bool WasCollision() const { return wasCollision; }

    engine::ResourceRef<engine::GameObject> effect;
    // The effect's parent and place; this object's own transform when not set.
    engine::Ref<engine::Transform> effectTransform;

private:
    bool wasCollision = false;
};
