/*
 * Moves the ball through three states: resting, flying a scripted curve, and free rigid-body
 * motion. Shot fixes the curve and its duration, and FixedUpdate then advances the flight one
 * physics step at a time. When the path is blocked or the curve ends, the body becomes dynamic and
 * takes over the last flight speed as an impulse. From then on StopTest watches for the ball
 * coming to rest and raises OnBallStopped. SetCurrentBallState is the one place that changes
 * state, so the body's kinematic flag and the step function change together.
 */
#include "gameplay/BallPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Random.h"
#include "gameplay/CurveField.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/QuadraticBezier.h"
#include "gameplay/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A step shorter than this has no direction.
constexpr float kMinStepLength = 0.00001f;
// How far below the ball's surface a support may lie (Bullet keeps resting shapes this far apart
// or this deep in each other), and how steep it may be: a surface counts as under the ball while
// the point it touches lies at least this share of the radius below the centre (a slope up to 60
// degrees). A wall, a post or a keeper's chest touched at the height of the centre holds nothing.
constexpr float kSupportSkin = 0.04f;
// A share of 0.5 is the cosine of 60 degrees: on a slope of that angle the contact lies half a
// radius below the centre.
constexpr float kSupportDepth = 0.5f;

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Equal within float rounding: relative to the larger magnitude, or both about zero.
bool Approximately(float a, float b) {
    // The comparison below is strict, so two zeros need a tolerance above zero to count as equal;
    // the denormal floor provides it.
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                     8.f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

// Brings an angle into one turn: 725 becomes 5 and -30 becomes 330. fmod keeps the sign of its
// input, hence the correction.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0.f ? wrapped + 360.f : wrapped;
}

// With no manager or level the answer is false, so the ball gets ordinary gravity.
bool IsOnMoon() {
    const LevelManager* manager = LevelManager::Instance();
    const Level* level = manager ? manager->GetLevel() : nullptr;
    return level && level->LevelLocationType() == StageType::Moon;
}
}  // namespace

void BallPhysics::Fields(engine::FieldVisitor& v) {
    v.Field("mainRigidbody", mainRigidbody);
    v.Field("sphereCollider", sphereCollider);
    v.Field("startBallOffset", startBallOffset);
    v.Field("speed", speed);
    v.Field("speedCoefficient", speedCoefficient);
    CurveField(v, "movingAnimationCurve", movingAnimationCurve);
    v.Field("bezieLayer", bezieLayer);
    CurveField(v, "yOffsetCurve", yOffsetCurve);
    v.Field("yRotationCoefficient", yRotationCoefficient);
    v.Field("minXRotationCoefficient", minXRotationCoefficient);
    v.Field("maxXRotationCoefficient", maxXRotationCoefficient);
}

// The ball starts resting, with the body as its template set it.
void BallPhysics::Awake() { SetCurrentBallState(BallState::PrepareShot); }

// On the curve the body is kinematic and placed by hand, so the speed comes from the last flight
// step instead of the body.
glm::vec3 BallPhysics::Velocity() const {
    if (currentBallState == BallState::BeziePhysicsUpdate) return currentSpeed;
    return mainRigidbody ? mainRigidbody->Velocity() : glm::vec3(0.f);
}

bool BallPhysics::Shot(const BezieCurve& curve) {
    if (currentBallState == BallState::BeziePhysicsUpdate) {
        engine::Log::Error("{}: a shot while the ball is still flying its curve is refused", Name());
        return false;
    }
    // The curve's points are offsets, so the shot starts wherever the body is now.
    const glm::vec3 p0 = mainRigidbody ? mainRigidbody->GetTransform().Position() : GetTransform().Position();
    return StartMoveOnCurve(p0, p0 + curve.offsetForSecond, p0 + curve.offsetForThird, curve.yOffsetEnd);
}

void BallPhysics::SetBallOnNewStage(const Stage& stage) {
    // The state changes before the move, so the body is already kinematic when it is placed and a
    // flight in progress is dropped.
    SetCurrentBallState(BallState::PrepareShot);
    GetTransform().SetPosition(stage.BallPosition() + startBallOffset);
}

// All checks come before the first write, so a refused shot leaves the state and the previous
// curve as they were.
bool BallPhysics::StartMoveOnCurve(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float yOffset) {
    if (!mainRigidbody) {
        engine::Log::Error("{}: no rigid body to fly", Name());
        return false;
    }
    if (!IsFinite(p0) || !IsFinite(p1) || !IsFinite(p2) || !std::isfinite(yOffset)) {
        engine::Log::Error("{}: a shot curve that is not finite is refused", Name());
        return false;
    }
    // Written as a negated comparison so that NaN is refused as well; speed divides the length
    // below.
    if (!(speed > 0.f) || !std::isfinite(speed)) {
        engine::Log::Error("{}: flight speed {} must be positive; the shot is refused", Name(), speed);
        return false;
    }
    currentBezieCurveInfo = BezieCurveInfo{p0, p1, p2, yOffset};
    currentTime = 0.f;
    // Duration follows the ground length, not the height: 18 units at speed 12 take 1.5 seconds.
    // The physics step serves here as the sampling step of t.
    neededTime = CalculateDistance(p0, p1, p2, engine::Time::FixedDeltaTime()) / speed;
    SetCurrentBallState(BallState::BeziePhysicsUpdate);
    return true;
}

glm::vec3 BallPhysics::GetPositionByTime(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float time) {
    return QuadraticBezier::GetPositionByTime(p0, p1, p2, time);
}

float BallPhysics::CalculateDistance(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float timeStep) {
    return QuadraticBezier::GroundLength(p0, p1, p2, timeStep);
}

void BallPhysics::SetCurrentBallState(BallState state) {
    // Setting the current state again does nothing, so the body is not touched and no second
    // impulse is added.
    if (state == currentBallState) return;
    const BallState left = currentBallState;
    currentBallState = state;
    engine::Rigidbody* body = mainRigidbody.Get();
    switch (state) {
        case BallState::PrepareShot:
            if (body) body->SetIsKinematic(true);
            customPhysicsUpdate = nullptr;
            break;
        case BallState::BeziePhysicsUpdate:
            if (body) {
                body->SetIsKinematic(true);
                // The flight's height is measured from here, so it must be taken before the first
                // step moves the body.
                startBezieBallPosition = body->Position();
            }
            customPhysicsUpdate = &BallPhysics::CurveBezieUpdate;
            break;
        case BallState::RigidBodyPhysics:
            customPhysicsUpdate = nullptr;
            if (!body) break;
            // Dynamic first: a kinematic body ignores impulses, and the velocity read in this
            // same step must already carry the hand-over.
            body->SetIsKinematic(false);
            body->SetUseGravity(!IsOnMoon());
            // The impulse belongs to the hand-over from the curve. An impulse is divided by mass,
            // so 10 on a body of mass 2 adds a speed of 5.
            if (left == BallState::BeziePhysicsUpdate && IsFinite(currentSpeed))
                body->AddForce(currentSpeed, engine::ForceMode::Impulse);
            break;
    }
}

void BallPhysics::FixedUpdate() {
    if (customPhysicsUpdate) (this->*customPhysicsUpdate)();
    // Tested after the flight step, so the step that frees the ball already runs the stop test.
    if (currentBallState == BallState::RigidBodyPhysics) StopTest();
}

void BallPhysics::StopTest() {
    engine::Rigidbody* body = mainRigidbody.Get();
    if (!body) return;
    const float bodySpeed = glm::length(body->Velocity());
    // Slow is not stopped in mid-air: at the top of its bounce off a keeper a ball is slow for a
    // moment and falls on. Made kinematic there, it would hang in the air.
    if (!isBallStopped && bodySpeed <= kStoppedSpeed && IsSupported()) {
        isBallStopped = true;
        body->SetIsKinematic(true);
        OnBallStopped.Raise();
    } else if (isBallStopped && bodySpeed > kStoppedSpeed) {
        isBallStopped = false;
    }
}

// One physics step of the flight: finds the eased point on the curve, checks the way there, then
// moves and spins the body. A blocked way ends the flight without taking the step.
void BallPhysics::CurveBezieUpdate() {
    engine::Rigidbody* body = mainRigidbody.Get();
    if (!body) return;
    const BezieCurveInfo& info = currentBezieCurveInfo;
    // A curve without length has no duration, and dividing by it would give NaN.
    const float progress = neededTime == 0.f ? 0.f : std::clamp(currentTime / neededTime, 0.f, 1.f);
    const float eased = movingAnimationCurve.Evaluate(progress);
    const glm::vec3 onCurve = GetPositionByTime(info.firstPoint, info.secondPoint, info.thirdPoint, eased);
    // The curve's own y is ignored. From a starting height of 0.5 with yOffset 2, a height curve
    // value of 0.5 puts the ball at 1.5.
    const glm::vec3 target{onCurve.x, startBezieBallPosition.y + info.yOffset * yOffsetCurve.Evaluate(eased), onCurve.z};

    const glm::vec3 step = target - body->Position();
    if (!IsFinite(step)) {
        engine::Log::Error("{}: the flight left the finite range; the ball is set free", Name());
        // Zeroed so that the hand-over does not push the ball with the speed of an earlier step.
        currentSpeed = glm::vec3(0.f);
        SetCurrentBallState(BallState::RigidBodyPhysics);
        return;
    }
    const float length = glm::length(step);
    const glm::vec3 direction = length <= kMinStepLength ? glm::vec3(0.f) : step / length;
    // Set before the path test, because the hand-over there reads it as its impulse.
    currentSpeed = step * speedCoefficient;

    if (IsPathBlocked(body->Position(), direction, length)) {
        SetCurrentBallState(BallState::RigidBodyPhysics);
        return;
    }
    body->MovePosition(target);

    const glm::vec3 angles = engine::Transform::ToEuler(body->Rotation());
    // Drawn anew each step, so the roll is uneven within the given range. A z step of 0.4 with a
    // factor of 100 adds 40 degrees about x.
    const float xSpin = engine::Random::Range(minXRotationCoefficient, maxXRotationCoefficient);
    const glm::vec3 spun{Wrap360(angles.x) + step.z * xSpin, Wrap360(angles.y) + step.x * yRotationCoefficient,
                         Wrap360(angles.z)};
    body->MoveRotation(engine::Transform::FromEuler(spun));

    // Tested before the clock advances, so the end point itself is flown. With a duration of 0.05
    // and steps of 0.02, the times are 0, 0.02, 0.04 and 0.05, and the fourth step hands over.
    if (Approximately(currentTime, neededTime)) SetCurrentBallState(BallState::RigidBodyPhysics);
    // The cap makes the clock land exactly on neededTime, which the test above relies on.
    currentTime = std::min(currentTime + engine::Time::FixedDeltaTime(), neededTime);
}

bool BallPhysics::IsSupported() const {
    const engine::Rigidbody* body = mainRigidbody.Get();
    if (!body || !body->UseGravity()) return true;  // on the Moon it stays where it slows down
    const glm::vec3 centre = body->Position();
    const float radius = ColliderRadius();
    const engine::SphereCollider* own = sphereCollider.Get();
    const auto touching = engine::Physics::OverlapSphere(centre, radius + kSupportSkin, engine::Physics::kAllLayers,
                                                         engine::QueryTriggerInteraction::Ignore);
    for (const engine::Collider* collider : touching) {
        if (!collider || collider == own || collider->IsTrigger()) continue;
        // With a radius of 0.5 the nearest point must lie at least 0.25 lower: flat ground at 0.5
        // counts, a wall touched at centre height gives 0 and does not.
        if (centre.y - collider->ClosestPoint(centre).y >= radius * kSupportDepth) return true;
    }
    return false;
}

float BallPhysics::ColliderRadius() const {
    const engine::SphereCollider* own = sphereCollider.Get();
    // Just the x scale is used, so the ball must be scaled evenly; a radius of 0.5 at scale 0.4
    // gives 0.2.
    return own ? own->Radius() * GetTransform().LocalScale().x : 0.f;
}

bool BallPhysics::IsPathBlocked(const glm::vec3& from, const glm::vec3& direction, float distance) const {
    // A step without length cannot run into anything.
    if (direction == glm::vec3(0.f)) return false;
    const engine::SphereCollider* own = sphereCollider.Get();
    const float radius = ColliderRadius();
    // Sweeps the whole ball along the step, so a thin obstacle between two positions is found too.
    const auto hits = engine::Physics::SphereCastAll(from, radius, direction, distance, engine::Physics::kAllLayers,
                                                     engine::QueryTriggerInteraction::Collide);
    for (const engine::RaycastHit& hit : hits) {
        const engine::Collider* collider = hit.collider;
        if (!collider || collider == own || collider->IsTrigger()) continue;
        // bezieLayer is compared as a layer index, not a mask; colliders on it do not interrupt
        // the flight.
        if (collider->GetGameObject().Layer() == bezieLayer) continue;
        return true;
    }
    return false;
}

void BallPhysics::OnCollisionEnter(engine::Collision& collision) {
    OnBallCollided.Raise(collision.collider);
}
