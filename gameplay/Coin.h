#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"

class EffectHandler;

// A coin on a stage. The ball touching it picks it up once: its stage pays its value and removes
// it, and the pick-up effect plays where it was.
class Coin : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    int AddedCoinsCount() const { return addedCoinsCount; }
    bool IsCoinsCollected() const { return isCoinsCollected; }

    // This coin was picked up (its stage hears it).
    engine::Event<Coin*> OnCoinsCollected;
    // Some coin was picked up; raised after that coin's own event.
    static inline engine::Event<Coin*> OnCoinCollected;

    // Editor settings.
    int addedCoinsCount = 0;
    engine::Ref<EffectHandler> idleEffect;
    engine::ResourceRef<engine::GameObject> collisionEffectPrefab;

private:
    bool isCoinsCollected = false;
};
