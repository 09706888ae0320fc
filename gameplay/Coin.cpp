#include "gameplay/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/RangeCheck.h"
#include "engine/physics/Collider.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"

#include <fmt/format.h>

namespace {
// How long the pick-up effect plays before it goes back to its pool.
constexpr float kCollisionEffectTime = 1.f;
// A coin on a stage is worth a few coins; more is a mistake in the content.
constexpr int kMaxAddedCoins = 1000;
}  // namespace

void Coin::Fields(engine::FieldVisitor& v) {
    v.Field("addedCoinsCount", addedCoinsCount);
    addedCoinsCount = engine::RangeCheck::Clamp(addedCoinsCount, 0, kMaxAddedCoins, [this] {
        return fmt::format("Coin '{}' field 'addedCoinsCount'", Name());
    });
    v.Field("idleEffect", idleEffect);
    v.Field("collisionEffectPrefab", collisionEffectPrefab);
}

void Coin::OnTriggerEnter(engine::Collider& other) {
    if (isCoinsCollected || !other.GetGameObject().GetComponent<BallPhysics>()) return;
    // The stage removes and destroys the coin while hearing this; what follows reads only values
    // taken before.
    const glm::vec3 position = GetTransform().Position();
    engine::Transform* parent = GetTransform().Parent();
    isCoinsCollected = true;
    OnCoinsCollected.Raise(this);
    OnCoinCollected.Raise(this);
    PoolManager* pool = PoolManager::Instance();
    if (EffectHandler* effect = pool ? pool->Pop<EffectHandler>(collisionEffectPrefab.Get(), position, parent) : nullptr) {
        effect->GetTransform().SetPosition(position);
        effect->PlayEffect(kCollisionEffectTime);
    }
}

void Coin::OnDestroy() {
    if (EffectHandler* effect = idleEffect.Get()) {
        if (&effect->GetGameObject() != &GetGameObject()) engine::Lifecycle::Destroy(effect->GetGameObject());
    }
}
