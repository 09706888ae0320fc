#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A collider's relay: hands its contacts and triggers on to the object that owns the part.
class PhysicsPart : public engine::Component {
public:
    void OnCollisionEnter(engine::Collision& collision) override { OnCollision.Raise(collision); }
    void OnTriggerEnter(engine::Collider& other) override { OnTrigger.Raise(other); }

    engine::Event<engine::Collision&> OnCollision;
    engine::Event<engine::Collider&> OnTrigger;
};
