#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/motion/AnimationCurve.h"
#include "gameplay/CameraState.h"
#include "gameplay/StageSettings.h"

#include <functional>
#include <optional>
#include <vector>

class Ball;
class Stage;

// The game camera's mover: on a new level it jumps to the ball, on every new placement of the
// ball it moves there over `newLevelDuration`; the end of a move (state Follow) is one of the
// conditions that open the next shot.
class CameraFollower : public engine::Component {
public:
    static constexpr const char* newLevelMoveId = "new_level_move_id";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    CameraState State() const { return cameraState; }
    void SetState(CameraState state);
    glm::vec3 CameraPosition() const { return GetTransform().Position(); }
    // Keeps the current x and y where they are frozen.
    void SetCameraPosition(const glm::vec3& position);
    const glm::vec3& CurrentOffset() const { return currentOffset; }

    // (last, current), after the state has changed.
    static inline engine::Event<CameraState, CameraState> OnCameraStateChanged;

    // Editor settings.
    glm::vec3 offset{0.f};
    glm::vec3 bonusLevelOffset{0.f};
    glm::vec3 usualSequenceChallengeOffset{0.f};
    bool freezeX = false;
    bool freezeY = false;
    float newLevelDuration = 0.f;
    engine::AnimationCurve newLevelCurve;
    engine::AnimationCurve newLevelAnglesCurve;

private:
    void OnLevelCreated(const std::vector<Stage*>& stages);
    void OnNextStageReady(Stage* stage);
    void StartMove();

    std::optional<StageSettings> newStageSettings;
    glm::vec3 defaultEulerAngles{0.f};
    CameraState cameraState = CameraState::None;
    std::function<void()> updateFollow;  // nothing sets it: the camera does not track the flight
    engine::Ref<engine::Transform> followTransform;
    glm::vec3 currentOffset{0.f};

    engine::Subscription levelCreated;
    engine::Subscription nextStageReady;
    engine::Subscription ballCreated;
};
