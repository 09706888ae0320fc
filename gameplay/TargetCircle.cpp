/*
 * Shows and hides one aim target by switching its renderer and collider together, so a hidden
 * circle can't be hit. The first touch by an object tagged "ball" raises the event, hides the
 * circle and plays the hit effect.
 */
#include "gameplay/TargetCircle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "gameplay/LevelEffect.h"

namespace {
constexpr float kEffectTime = 1.f;
}

void TargetCircle::Fields(engine::FieldVisitor& v) {
    v.Field("circleRenderer", circleRenderer);
    v.Field("circleCollider", circleCollider);
    v.Field("showEffect", showEffect);
    v.Field("hitEffect", hitEffect);
}

void TargetCircle::SetVisible(bool visible) {
    if (circleRenderer) circleRenderer->SetEnabled(visible);
    if (circleCollider) circleCollider->SetEnabled(visible);
}

void TargetCircle::Show() {
    SetVisible(true);
    LevelEffect::Play(showEffect, GetTransform().Position(), GetTransform().Parent(), kEffectTime, *this,
                      "showEffect");
}

void TargetCircle::Hide() { SetVisible(false); }

void TargetCircle::OnCollisionEnter(engine::Collision& collision) {
    if (isColided || !collision.collider || !collision.GetGameObject().CompareTag("ball")) return;
    // Set before the event goes out, so a hit that arrives while listeners run isn't counted
    // again. Hide comes after them, so the circle ends hidden even if one calls Show.
    isColided = true;
    OnTargetCollision.Raise();
    Hide();
    LevelEffect::Play(hitEffect, GetTransform().Position(), GetTransform().Parent(), kEffectTime, *this, "hitEffect");
}
