#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/BallState.h"
#include "gameplay/BezieCurve.h"

#include <glm/glm.hpp>

class Stage;

// The ball's flight: first along the shot's curve, moving the kinematic body step by step, then,
// at the curve's end or just before it would hit something solid, as a free body that keeps the
// last step's momentum. The free ball reports when it has stopped.
class BallPhysics : public engine::Component {
public:
    // The current shot's three control points (world positions) and its end height offset.
    struct BezieCurveInfo {
        glm::vec3 firstPoint{0.f};
        glm::vec3 secondPoint{0.f};
        glm::vec3 thirdPoint{0.f};
        float yOffset = 0.f;
    };

    // Speed at or below which the free ball counts as stopped, when it lies on something.
    static constexpr float kStoppedSpeed = 1.f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // Flies the curve from where the ball is. False (with a logged error) when the curve or the
    // flight settings cannot make a flight, or while a flight is under way.
    bool Shot(const BezieCurve& curve);
    void SetBallOnNewStage(const Stage& stage);

    BallState CurrentBallState() const { return currentBallState; }
    // The scripted step's velocity while on the curve, the body's afterwards.
    glm::vec3 Velocity() const;
    engine::Rigidbody* MainRigidbody() const { return mainRigidbody.Get(); }
    const BezieCurveInfo& CurrentBezieCurveInfo() const { return currentBezieCurveInfo; }
    float CurrentTime() const { return currentTime; }
    float NeededTime() const { return neededTime; }

    // Every contact of a ball with a solid collider, with that collider.
    static inline engine::Event<engine::Collider*> OnBallCollided;
    engine::Event<> OnBallStopped;

    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<engine::SphereCollider> sphereCollider;
    glm::vec3 startBallOffset{0.f};
    float speed = 0.f;
    float speedCoefficient = 0.f;
    engine::AnimationCurve movingAnimationCurve;
    int bezieLayer = 0;
    engine::AnimationCurve yOffsetCurve;
    float yRotationCoefficient = 0.f;
    float minXRotationCoefficient = 0.f;
    float maxXRotationCoefficient = 0.f;

private:
    using PhysicsUpdate = void (BallPhysics::*)();

    void SetCurrentBallState(BallState state);
    bool StartMoveOnCurve(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float yOffset);
    static glm::vec3 GetPositionByTime(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float time);
    static float CalculateDistance(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float timeStep);
    void CurveBezieUpdate();
    // True when a solid collider that the flight does not pass through lies within `distance`.
    bool IsPathBlocked(const glm::vec3& from, const glm::vec3& direction, float distance) const;
    void StopTest();
    // True when something solid holds the ball up from below, or when nothing pulls it down.
    bool IsSupported() const;
    float ColliderRadius() const;

    float currentTime = 0.f;
    float neededTime = 0.f;
    PhysicsUpdate customPhysicsUpdate = nullptr;
    BezieCurveInfo currentBezieCurveInfo;
    glm::vec3 currentSpeed{0.f};
    BallState currentBallState = BallState::PrepareShot;
    glm::vec3 startBezieBallPosition{0.f};
    bool isBallStopped = false;
};
