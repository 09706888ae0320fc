#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/ui/PointerEventData.h"
#include "gameplay/AnimationInfo.h"

#include <glm/glm.hpp>

#include <vector>

// The map's camera: follows the opening flight, then moves along z with the player's drags,
// coasts after a release and springs back inside the strip.
class MapCameraController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // The camera at the flying ball (plus its offset); the strip's ends in z.
    void SetBeginInfo(const glm::vec3& ballPosition, float minZ, float maxZ);
    // To the last goal of the flight, then on to the next level's ball; OnCameraReady at the end.
    void StartMove(const glm::vec3& lastGoalPosition, const glm::vec3& nextLevelBallPosition);

    // Rest bounds (where a release springs back to) and drag bounds (the farthest a drag goes).
    float MinZPosition() const { return beginZMapPosition + minZOffset; }
    float MaxZPosition() const { return endZMapPosition + maxZOffset; }
    float MinZAnimationPosition() const { return beginZMapPosition + minZAnimationOffset; }
    float MaxZAnimationPosition() const { return endZMapPosition + maxZAnimationOffset; }
    float LastDeltaZ() const { return lastDeltaZ; }

    static inline engine::Event<> OnCameraReady;
    static constexpr float kDefaultMoveToGoalsSpeed = 2.f;

    AnimationInfo moveAnimationInfo;
    AnimationInfo moveToFinalGoalsAnimationInfo;
    AnimationInfo cameraEndDragAnimationInfo;
    AnimationInfo cameraContinueMoveAnimationInfo;
    float moveToGoalsSpeed = kDefaultMoveToGoalsSpeed;
    glm::vec3 ballOffset{0.f};
    float zPositionBy1Drag = 0.1f;
    float maxZDistanceByTime = 5.f;
    float minZOffset = 0.f;
    float maxZOffset = 0.f;
    float minZAnimationOffset = 0.f;
    float maxZAnimationOffset = 0.f;

private:
    void Swipe(const engine::ui::PointerEventData& eventData);
    void EndSwipe();
    // Moves by one drag step of `zDirection` (already turned to the z direction of the move).
    void MoveBy(float zDirection);
    void TweenZ(float to, const AnimationInfo& info, std::function<void()> done = {});
    float Z() const;
    void SetZ(float z);

    float beginZMapPosition = 0.f;
    float endZMapPosition = 0.f;
    float lastDeltaZ = 0.f;
    std::vector<engine::Subscription> subscriptions;
};
