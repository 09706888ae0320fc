/*
 * Drives the camera's z through tweens that all carry this component as their target, so one kill
 * by that target stops whatever motion is running. StartMove chains two tweens, the second started
 * when the first completes. A swipe kills the running tween and steps the camera directly, and the
 * end of a swipe starts a coast made of shrinking drag steps, followed by a spring back.
 * SetBeginInfo sets the strip ends from which the bounds of drags and springs are computed, so it
 * has to run before the player's first swipe.
 */
#include "gameplay/map/MapCameraController.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/map/MapSwipeController.h"

#include <algorithm>
#include <cmath>

void MapCameraController::Fields(engine::FieldVisitor& v) {
    v.Field("moveAnimationInfo", moveAnimationInfo);
    v.Field("moveToFinalGoalsAnimationInfo", moveToFinalGoalsAnimationInfo);
    v.Field("cameraEndDragAnimationInfo", cameraEndDragAnimationInfo);
    v.Field("cameraContinueMoveAnimationInfo", cameraContinueMoveAnimationInfo);
    v.Field("moveToGoalsSpeed", moveToGoalsSpeed);
    v.Field("ballOffset", ballOffset);
    v.Field("zPositionBy1Drag", zPositionBy1Drag);
    v.Field("maxZDistanceByTime", maxZDistanceByTime);
    v.Field("minZOffset", minZOffset);
    v.Field("maxZOffset", maxZOffset);
    v.Field("minZAnimationOffset", minZAnimationOffset);
    v.Field("maxZAnimationOffset", maxZAnimationOffset);
}

void MapCameraController::Awake() {
    // The swipe events are static and these lambdas hold a bare this, so the handles are kept in
    // subscriptions and dropped in OnDestroy.
    subscriptions.push_back(MapSwipeController::OnSwipe.Subscribe([this](engine::ui::PointerEventData& e) { Swipe(e); }));
    subscriptions.push_back(MapSwipeController::OnEndSwipe.Subscribe([this](engine::ui::PointerEventData&) { EndSwipe(); }));
}

void MapCameraController::OnDestroy() {
    // StartMove's completion lambda holds a bare this, so a tween left running past this point
    // could call into a destroyed camera.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    subscriptions.clear();
}

float MapCameraController::Z() const { return GetTransform().Position().z; }

void MapCameraController::SetZ(float z) {
    glm::vec3 position = GetTransform().Position();
    position.z = z;
    GetTransform().SetPosition(position);
}

// The only place here that sets the camera's x and y; all later motion changes z alone.
void MapCameraController::SetBeginInfo(const glm::vec3& ballPosition, float minZ, float maxZ) {
    GetTransform().SetPosition(ballPosition + ballOffset);
    beginZMapPosition = minZ;
    endZMapPosition = maxZ;
}

// The getter and setter hold a Ref and do nothing once the camera is gone. SetTarget is what lets
// Swipe, EndSwipe and OnDestroy find the tween to kill it. A negative duration is raised to 0.
void MapCameraController::TweenZ(float to, const AnimationInfo& info, std::function<void()> done) {
    engine::Ref<MapCameraController> self(this);
    engine::Tween tween = engine::TweenManager::To([self] { return self ? self->Z() : 0.f; },
                                                   [self](float z) {
                                                       if (self) self->SetZ(z);
                                                   },
                                                   to, std::max(info.duration, 0.f));
    tween.SetEase(info.curve).SetTarget(this);
    if (done) tween.OnComplete(std::move(done));
}

void MapCameraController::StartMove(const glm::vec3& lastGoalPosition, const glm::vec3& nextLevelBallPosition) {
    float speed = moveToGoalsSpeed;
    // The speed is a divisor below. Written as !(speed > 0), the test also catches NaN, and
    // isfinite catches infinity, which would give a duration of 0.
    if (!(speed > 0.f) || !std::isfinite(speed)) {
        engine::Log::Error("{}: moveToGoalsSpeed {} must be positive; the camera moves at {} instead", Name(), speed,
                           kDefaultMoveToGoalsSpeed);
        speed = kDefaultMoveToGoalsSpeed;
    }
    TweenZ(lastGoalPosition.z, moveAnimationInfo, [this, nextLevelBallPosition, speed] {
        AnimationInfo last = moveToFinalGoalsAnimationInfo;
        // Worked out when the first leg completes, because Z() is then the place where that leg
        // ended. With the camera at z 40, the next ball at z 50 and a speed of 2, the duration is
        // 5; only the curve comes from the configured info.
        last.duration = std::abs(nextLevelBallPosition.z - Z()) / speed;
        TweenZ(nextLevelBallPosition.z + ballOffset.z, last, [] { OnCameraReady.Raise(); });
    });
}

void MapCameraController::MoveBy(float zDirection) {
    const float limit = std::abs(maxZDistanceByTime);
    // With the default 0.1 per drag unit and a limit of 5, a drag of 30 moves the camera by 3,
    // while a drag of 80 would give 8 and is cut to 5. The limit is made absolute because
    // std::clamp needs its low end not above its high end.
    const float step = std::clamp(zPositionBy1Drag * zDirection, -limit, limit);
    // The offsets are free data and may put the minimum above the maximum, so the two are sorted
    // before they reach std::clamp.
    const float low = std::min(MinZAnimationPosition(), MaxZAnimationPosition());
    const float high = std::max(MinZAnimationPosition(), MaxZAnimationPosition());
    SetZ(std::clamp(Z() + step, low, high));
}

void MapCameraController::Swipe(const engine::ui::PointerEventData& eventData) {
    // A coast or spring still running would keep writing z against the player's finger.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // The sign is turned so that a drag towards +y moves the camera towards -z. The value is kept
    // because EndSwipe starts its coast from it.
    lastDeltaZ = -eventData.delta.y;
    MoveBy(lastDeltaZ);
}

void MapCameraController::EndSwipe() {
    engine::TweenManager::Kill(static_cast<const void*>(this));
    // The coast carries on the way the last drag moved the camera, slowing to a stop; then the
    // camera springs back inside the rest bounds.
    const float start = lastDeltaZ;
    engine::Ref<MapCameraController> self(this);
    // This tween runs over the drag delta, not over a position: each value it yields is fed to
    // MoveBy as one more step, so the coast obeys the same step limit and drag bounds as a finger.
    engine::Tween coast = engine::TweenManager::To([start] { return start; },
                                                   [self](float value) {
                                                       if (self) self->MoveBy(value);
                                                   },
                                                   0.f, std::max(cameraContinueMoveAnimationInfo.duration, 0.f));
    coast.SetEase(cameraContinueMoveAnimationInfo.curve).SetTarget(this);
    coast.OnComplete([self] {
        MapCameraController* camera = self.Get();
        if (!camera) return;
        const float low = std::min(camera->MinZAnimationPosition(), camera->MaxZAnimationPosition());
        const float high = std::max(camera->MinZAnimationPosition(), camera->MaxZAnimationPosition());
        const float z = camera->Z();
        // A camera already within the rest bounds keeps its own z as the target. With rest bounds
        // 0 to 100 and a camera that coasted to 104, the target is 100.
        float rest = z;
        if (z > camera->MaxZPosition()) rest = camera->MaxZPosition();
        else if (z < camera->MinZPosition()) rest = camera->MinZPosition();
        // The target is also held within the drag bounds, in case the rest bounds reach past them.
        camera->TweenZ(std::clamp(rest, low, high), camera->cameraEndDragAnimationInfo);
    });
}
