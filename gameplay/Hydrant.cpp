/*
 * Spawns the water effect at the hydrant's position when an object with BallPhysics first collides
 * with it.
 */
#include "gameplay/Hydrant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/LevelEffect.h"

void Hydrant::Fields(engine::FieldVisitor& v) { v.Field("waterEffect", waterEffect); }

void Hydrant::OnCollisionEnter(engine::Collision& collision) {
    if (isEffectPlayed || !collision.collider || !collision.GetGameObject().GetComponent<BallPhysics>()) return;
    // Set before the spawn and not cleared here, so a ball bouncing back starts no second spray.
    isEffectPlayed = true;
    LevelEffect::Spawn(waterEffect, GetTransform().Position(), GetTransform().Parent(), *this, "waterEffect");
}
