#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"

class EffectHandler;

// The collectible key on a stage's goal. The ball touching it picks it up once; its stage adds
// the key to the wallet and removes it.
class GameKey : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsKeyCollected() const { return isKeyCollected; }
    EffectHandler* CurrentEffect() const { return currentEffect.Get(); }

    // This key was picked up (its stage hears it).
    engine::Event<> OnGameKeyCollected;

    // Editor settings.
    engine::ResourceRef<engine::GameObject> collectEffect;
    engine::Ref<engine::Transform> collectEffectTransform;
    engine::ResourceRef<engine::GameObject> idleEffect;
    engine::Ref<engine::Transform> idleEffectTransform;

private:
    engine::Ref<EffectHandler> currentEffect;
    bool isKeyCollected = false;
};
