#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/StageType.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

// One miniature stage of the level map: its ground plane, the ball's spot and the goal.
class MapStage : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    glm::vec3 BallPosition() const;
    glm::vec3 GoalPosition() const;
    // Half the stage's length along z: the plane's world half-depth times the stage's own z scale.
    float ZSize() const;
    engine::Renderer* PlaneRenderer() const { return planeRenderer.Get(); }
    ::StageType StageType() const { return stageType; }
    engine::Transform* FootballGoalsTransform() const { return footballGoalsTransform.Get(); }
    engine::Transform* BallTransformPosition() const { return ballTransformPosition.Get(); }
    bool IsEffectAvailable() const { return isEffectAvailable; }

    // Once per stage, when the ball has reached the stage's z: the fly-over effect under the ball.
    void TryCreateEffect(const glm::vec3& ballPosition);

    static constexpr float kEffectLifeTime = 3.f;

    engine::ResourceRef<engine::GameObject> ballFlyEffectPrefab;
    engine::Ref<engine::Renderer> planeRenderer;
    ::StageType stageType = ::StageType::Field;
    engine::Ref<engine::Transform> ballTransformPosition;
    engine::Ref<engine::Transform> footballGoalsTransform;

private:
    bool isEffectAvailable = false;
};
