/*
 * Shows an idle effect on the key until the ball touches it, then swaps it for a pick-up effect
 * and raises OnGameKeyCollected. currentEffect holds whichever of the two was popped last.
 */
#include "gameplay/GameKey.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "gameplay/Ball.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"

namespace {
// How long the pick-up effect plays before it goes back to its pool.
constexpr float kCollectEffectTime = 3.f;
}  // namespace

void GameKey::Fields(engine::FieldVisitor& v) {
    v.Field("collectEffect", collectEffect);
    v.Field("collectEffectTransform", collectEffectTransform);
    v.Field("idleEffect", idleEffect);
    v.Field("idleEffectTransform", idleEffectTransform);
}

void GameKey::Start() {
    PoolManager* pool = PoolManager::Instance();
    // Without a pool or an idle effect the key shows nothing but can still be collected.
    if (!pool || idleEffect.Empty()) return;
    engine::Transform* at = idleEffectTransform ? idleEffectTransform.Get() : &GetTransform();
    currentEffect = pool->Pop<EffectHandler>(idleEffect.Get(), at->Position(), at);
    if (EffectHandler* effect = currentEffect.Get()) effect->PlayLoopingEffect(true);
}

void GameKey::OnTriggerEnter(engine::Collider& other) {
    if (isKeyCollected || !other.GetGameObject().GetComponent<Ball>()) return;
    // Set first, so a second contact cannot raise the event again.
    isKeyCollected = true;
    PoolManager* pool = PoolManager::Instance();
    if (EffectHandler* effect = currentEffect.Get()) {
        if (pool) pool->Push(&effect->GetGameObject());
        currentEffect.Reset();
    }
    if (pool && !collectEffect.Empty()) {
        engine::Transform* at = collectEffectTransform ? collectEffectTransform.Get() : &GetTransform();
        // Parented to the key's parent rather than to the key, so the effect does not go away with
        // the key when the stage removes it.
        currentEffect = pool->Pop<EffectHandler>(collectEffect.Get(), at->Position(), GetTransform().Parent());
        if (EffectHandler* effect = currentEffect.Get()) effect->PlayEffect(kCollectEffectTime);
    }
    OnGameKeyCollected.Raise();
}
