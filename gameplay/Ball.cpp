/*
 * Passes shots and stage placement on to BallPhysics and looks after the trail effect and the
 * events around them. ChangeTrail owns the swap between the normal and the fire trail, and
 * currentTrail refers to the live one. Awake has to run before a shot, since it looks up the
 * physics component.
 */
#include "gameplay/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

void Ball::Fields(engine::FieldVisitor& v) {
    v.Field("startEulerAngles", startEulerAngles);
    v.Field("trailTransform", trailTransform);
    v.Field("minStagesForFireTrail", minStagesForFireTrail);
    v.Field("trail", trail);
    v.Field("fireTrail", fireTrail);
}

void Ball::Awake() {
    // This also raises OnTrailChanged with false, so listeners hear of the first trail too.
    ChangeTrail(false);
    ballPhysics = GetGameObject().GetComponent<::BallPhysics>();
    GetTransform().SetEulerAngles(startEulerAngles);
}

void Ball::Shot(const BezieCurve& curve) {
    if (ballPhysics) ballPhysics->Shot(curve);
    else engine::Log::Error("{}: no ball physics to fly the shot", Name());
    OnShot.Raise();
}

void Ball::SetBallOnNewStage(Stage& stage, bool isLastStage) {
    if (ballPhysics) ballPhysics->SetBallOnNewStage(stage);
    if (EffectHandler* effect = currentTrail.Get()) {
        // Cleared once the ball stands in its new place, so the trail starts afresh there.
        effect->Clear();
        effect->PlayLoopingEffect(true);
    }
    // The flight turns the ball, so each stage begins again from the set angles.
    GetTransform().SetEulerAngles(startEulerAngles);
    const LevelManager* manager = LevelManager::Instance();
    // The comparison is strict: with the default of 2, a level needs at least 3 stages to light
    // the fire trail.
    if (isLastStage && manager && minStagesForFireTrail < manager->CurrentStagesCount()) ChangeTrail(true);
    OnBallOnNewStage.Raise(&stage);
}

void Ball::ChangeTrail(bool isFireTrail) {
    // The old effect goes first, so two trails never follow the ball together; if the new template
    // is missing, the ball has none.
    if (EffectHandler* old = currentTrail.Get()) engine::Lifecycle::Destroy(old->GetGameObject());
    currentTrail.Reset();
    const engine::ResourceRef<engine::GameObject>& source = isFireTrail ? fireTrail : trail;
    const engine::GameObject* effectTemplate = source.Get();
    engine::Transform* parent = trailTransform ? trailTransform.Get() : &GetTransform();
    engine::GameObject* created = effectTemplate ? engine::Instantiate(*effectTemplate, parent) : nullptr;
    if (created) {
        if (auto* effect = created->GetComponent<EffectHandler>()) {
            currentTrail = effect;
            created->GetTransform().SetLocalPosition(glm::vec3(0.f));
            created->GetTransform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
            effect->PlayLoopingEffect(true);
        } else {
            engine::Log::Error("{}: trail '{}' has no EffectHandler", Name(), source.Path());
        }
    }
    OnTrailChanged.Raise(isFireTrail);
}
