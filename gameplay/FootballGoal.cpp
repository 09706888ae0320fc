/*
 * Decides whether something entering the net is a goal and plays the effects for goals and frame
 * hits. OnTriggerEnter lets MayScore judge the object, closes the goal through isGoal, starts the
 * effects and then raises the events. The big effects wait in a tween sequence bound to this
 * object, which OnDestroy removes.
 */
#include "gameplay/FootballGoal.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/LevelEffect.h"

namespace {
constexpr float kGoalEffectTime = 2.f;
constexpr float kFrameHitEffectTime = 2.f;
constexpr float kBigEffectTime = 3.f;
}  // namespace

void FootballGoal::Fields(engine::FieldVisitor& v) {
    v.Field("keyTransform", keyTransform);
    v.Field("hitEffect", hitEffect);
    v.Field("goalEffect", goalEffect);
    v.Field("goalBigEffect", goalBigEffect);
    v.Field("goalBigTransforms", goalBigTransforms);
    v.Field("goalBigEffectDelay", goalBigEffectDelay);
    v.Field("isGoal", isGoal);
}

// The delayed callback holds a raw this; killing by the target given to SetTarget keeps it from
// running on a destroyed goal.
void FootballGoal::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

// Null claims the goal too: from then on MayScore refuses every ball until one is named, and no
// method gives the claim back.
void FootballGoal::SetBallInPlay(const Ball* ball) {
    isClaimedByStage = true;
    ballInPlay = ball;
}

bool FootballGoal::MayScore(const engine::Collider& other) const {
    if (!other.GetGameObject().GetComponent<BallPhysics>() && !other.CompareTag("ball")) return false;
    if (!isClaimedByStage) return true;
    const Ball* ball = ballInPlay.Get();
    // A ball already marked for destruction can still touch the net, so the mark is checked
    // besides null.
    if (!ball || ball->IsDestroyRequested() || ball->GetGameObject().IsDestroyRequested()) return false;
    bool isThatBall = false;
    // The collider may sit on a child of the ball, so the walk goes up through its parents.
    for (const engine::Transform* t = &other.GetTransform(); t && !isThatBall; t = t->Parent()) {
        isThatBall = &t->GetGameObject() == &ball->GetGameObject();
    }
    // A ball resting on its spot has not been kicked: nothing it touches there is a goal.
    const BallPhysics* physics = ball->BallPhysics();
    return isThatBall && physics && physics->CurrentBallState() != BallState::PrepareShot;
}

void FootballGoal::OnTriggerEnter(engine::Collider& other) {
    if (isGoal) return;
    if (!MayScore(other)) return;
    // Set before the events, so a listener that calls ResetGoal is not overwritten.
    isGoal = true;

    const glm::vec3 ballPosition = other.GetTransform().Position();
    LevelEffect::Play(goalEffect, ballPosition, &GetTransform(), kGoalEffectTime, *this, "goalEffect");

    engine::Sequence bigEffects = engine::TweenManager::CreateSequence();
    bigEffects.AppendInterval(goalBigEffectDelay > 0.f ? goalBigEffectDelay : 0.f);
    bigEffects.AppendCallback([this] { PlayBigEffects(); });
    bigEffects.SetTarget(this);

    OnGoal.Raise(ballPosition);
    OnAnnouncerGoal.Raise();
}

void FootballGoal::PlayBigEffects() {
    for (const auto& point : goalBigTransforms) {
        if (!point) continue;
        LevelEffect::Play(goalBigEffect, point->Position(), point.Get(), kBigEffectTime, *this, "goalBigEffect");
    }
}

void FootballGoal::OnCollisionEnter(engine::Collision& collision) {
    if (collision.contacts.empty() || !collision.collider) return;
    const engine::ContactPoint contact = collision.GetContact(0);
    if (!contact.thisCollider || !contact.thisCollider->CompareTag("Barbells")) return;
    if (!collision.collider->GetGameObject().GetComponent<BallPhysics>()) return;
    // Moves the effect from the contact to the nearest point on the ball's collider.
    const glm::vec3 point = collision.collider->ClosestPoint(contact.point);
    LevelEffect::Play(hitEffect, point, &GetTransform(), kFrameHitEffectTime, *this, "hitEffect");
}
