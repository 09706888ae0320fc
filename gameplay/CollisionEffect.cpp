/*
 * On the first ball contact, spawns a copy of the effect under the chosen transform and, if the
 * copy has an EffectHandler, plays it for a fixed time.
 */
#include "gameplay/CollisionEffect.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "gameplay/Ball.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/LevelEffect.h"

void CollisionEffect::Fields(engine::FieldVisitor& v) {
    v.Field("effect", effect);
    v.Field("effectTransform", effectTransform);
}

void CollisionEffect::OnCollisionEnter(engine::Collision& collision) {
    if (wasCollision || !collision.collider || !collision.GetGameObject().GetComponent<Ball>()) return;
    // Set before spawning, so a spawn that gives no copy also uses up the one chance.
    wasCollision = true;
    engine::Transform* parent = effectTransform ? effectTransform.Get() : &GetTransform();
    engine::GameObject* copy = LevelEffect::Spawn(effect, parent->Position(), parent, *this, "effect");
    if (!copy) return;
    if (EffectHandler* handler = copy->GetComponent<EffectHandler>()) handler->PlayEffect(kEffectTime);
}
