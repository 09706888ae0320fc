/*
 * Moves the camera to its place for the next shot. Level and stage events choose the offset and
 * any settings of the stage, then SetState enters PrepareShot and StartMove runs a move and a turn
 * side by side under one id. When the move completes, the state becomes Follow. The ball's
 * transform, taken from its creation event, is the point the move aims at.
 */
#include "gameplay/CameraFollower.h"

#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/Ball.h"
#include "gameplay/CurveField.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <glm/gtc/quaternion.hpp>

void CameraFollower::Fields(engine::FieldVisitor& v) {
    v.Field("offset", offset);
    v.Field("bonusLevelOffset", bonusLevelOffset);
    v.Field("usualSequenceChallengeOffset", usualSequenceChallengeOffset);
    v.Field("freezeX", freezeX);
    v.Field("freezeY", freezeY);
    v.Field("newLevelDuration", newLevelDuration);
    CurveField(v, "newLevelCurve", newLevelCurve);
    CurveField(v, "newLevelAnglesCurve", newLevelAnglesCurve);
}

void CameraFollower::Awake() {
    currentOffset = offset;
    // The angles the camera has at this moment serve every stage without settings of its own.
    defaultEulerAngles = GetTransform().EulerAngles();
    levelCreated = LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>& stages) { OnLevelCreated(stages); });
    nextStageReady = Level::OnNextStageReady.Subscribe([this](Stage* stage) { OnNextStageReady(stage); });
    ballCreated = Level::OnBallCreated.Subscribe([this](Ball* ball) {
        followTransform = ball ? &ball->GetTransform() : nullptr;
    });
}

void CameraFollower::OnDestroy() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // The move's completion callback captures `this`, so the tween must not outlive the component.
    engine::TweenManager::Kill(newLevelMoveId);
    levelCreated = {};
    nextStageReady = {};
    ballCreated = {};
}

void CameraFollower::LateUpdate() {
    if (updateFollow) updateFollow();
}

void CameraFollower::SetCameraPosition(const glm::vec3& position) {
    glm::vec3 next = position;
    const glm::vec3 current = GetTransform().Position();
    // A frozen axis keeps the camera's own coordinate: with freezeX, a camera at (1, 2, 3) sent to
    // (5, 6, 7) goes to (1, 6, 7).
    if (freezeX) next.x = current.x;
    if (freezeY) next.y = current.y;
    GetTransform().SetPosition(next);
}

void CameraFollower::OnLevelCreated(const std::vector<Stage*>& stages) {
    const LevelManager* manager = LevelManager::Instance();
    const LevelType levelType = manager ? manager->CurrentLevelType() : LevelType::Game;
    const ChallengeType challenge = manager ? manager->CurrentChallengeType() : ChallengeType::None;
    if (levelType == LevelType::Challenge) currentOffset = challenge == ChallengeType::UsualSequence ? usualSequenceChallengeOffset : offset;
    else if (levelType == LevelType::Bonus) currentOffset = bonusLevelOffset;
    else currentOffset = offset;
    const Stage* first = stages.empty() ? nullptr : stages[0];
    // The settings are copied, so a later StartMove does not depend on the stage still existing.
    newStageSettings = first && first->StageSettings() ? std::optional<StageSettings>(*first->StageSettings()) : std::nullopt;
    // Has to come before Complete, which finishes the tweens started here.
    SetState(CameraState::PrepareShot);
    // A new level starts with the camera in place.
    engine::TweenManager::Complete(newLevelMoveId);
}

void CameraFollower::OnNextStageReady(Stage* stage) {
    newStageSettings = stage && stage->StageSettings() ? std::optional<StageSettings>(*stage->StageSettings()) : std::nullopt;
    SetState(CameraState::PrepareShot);
}

void CameraFollower::SetState(CameraState state) {
    // Asking for the current state neither restarts the move nor raises the event.
    if (state == cameraState) return;
    const CameraState last = cameraState;
    // Stored before the move and the event, so a listener that calls SetState is compared with the
    // new state.
    cameraState = state;
    if (state == CameraState::PrepareShot) StartMove();
    OnCameraStateChanged.Raise(last, state);
}

void CameraFollower::StartMove() {
    updateFollow = nullptr;
    // A stage's settings replace both offset and angles. A ball at (0, 0, 10) with offset (0, 3,
    // -6) gives the target (0, 3, 4), worked out once: the move does not chase a ball that rolls
    // on.
    const glm::vec3 moveOffset = newStageSettings ? newStageSettings->cameraOffset : currentOffset;
    const glm::vec3 angles = newStageSettings ? newStageSettings->cameraEulerAngles : defaultEulerAngles;
    // Without a ball to go to the camera stays where it is.
    const glm::vec3 target = followTransform ? followTransform->Position() + moveOffset : GetTransform().Position();
    engine::Transform* camera = &GetTransform();
    const engine::Ref<engine::Transform> cameraRef(camera);
    const std::weak_ptr<void> life = engine::Ref<CameraFollower>(this).Token();

    const glm::quat fromRotation = camera->Rotation();
    const glm::quat toRotation = engine::Transform::FromEuler(angles);
    auto turn = std::make_shared<float>(0.f);
    // The tween runs a plain number from 0 to 1, and slerp turns it into a rotation between two
    // fixed ends, 0.5 being halfway. The number is shared because getter and setter both need it
    // after this method has returned.
    engine::Tween rotate = engine::TweenManager::To(
        [turn] { return *turn; },
        [turn, cameraRef, fromRotation, toRotation](float t) {
            *turn = t;
            if (engine::Transform* c = cameraRef.Get()) c->SetRotation(glm::slerp(fromRotation, toRotation, t));
        },
        1.f, newLevelDuration);
    if (!newLevelAnglesCurve.Empty()) rotate.SetEase(newLevelAnglesCurve);
    rotate.SetLink(life);
    rotate.SetId(newLevelMoveId);

    // Writes the position directly and not through SetCameraPosition, so freezeX and freezeY do
    // not hold the camera back here.
    engine::Tween move = engine::TweenManager::To(
        [cameraRef] { return cameraRef ? cameraRef->Position() : glm::vec3(0.f); },
        [cameraRef](glm::vec3 p) {
            if (engine::Transform* c = cameraRef.Get()) c->SetPosition(p);
        },
        target, newLevelDuration);
    if (!newLevelCurve.Empty()) move.SetEase(newLevelCurve);
    move.SetLink(life);
    // The same id as the turn, so one Complete or Kill reaches both.
    move.SetId(newLevelMoveId);
    // Both tweens last newLevelDuration, but only this one reports its end, so Follow is requested
    // once.
    move.OnComplete([this] { SetState(CameraState::Follow); });
}
