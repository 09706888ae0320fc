#pragma once

#include "engine/core/Component.h"
#include "engine/data/ResourceRef.h"

// A hydrant that sprays water when the ball first hits it.
class Hydrant : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    bool IsEffectPlayed() const { return isEffectPlayed; }

    // A new copy of it plays by itself.
    engine::ResourceRef<engine::GameObject> waterEffect;

private:
    bool isEffectPlayed = false;
};
