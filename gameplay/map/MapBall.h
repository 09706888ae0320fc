#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine
class Ball;
class EffectHandler;
class MapStage;

// A ball of the level map in the player's current ball skin: it rests on a stage, or flies
// with its trails and spins by its speed, then rolls on under physics.
class MapBall : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void SetOnNewStage(const MapStage& stage);
    void StartMove();
    void StopMove();

    bool IsMoveStarted() const { return isMoveStarted; }
    glm::vec3 Velocity() const { return velocity; }
    engine::Rigidbody* MainRigidbody() const { return mainRigidbody.Get(); }
    Ball* Skin() const { return skin.Get(); }

    // The goods table asset and the id of the skin used when the profile's skin has no row.
    std::string zestoShopGoods;
    std::string defaultBallSkinId = "default_ball_skin_id";
    float yRotationCoefficient = 0.f;
    float minXRotationCoefficient = 0.f;
    float maxXRotationCoefficient = 0.f;
    engine::ResourceRef<engine::GameObject> mapEffect;

private:
    std::string SkinPrefab() const;
    void CreateSkin();

    engine::Ref<Ball> skin;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    std::array<engine::Ref<EffectHandler>, 2> trails;
    bool isMoveStarted = false;
    bool zeroFrameLogged = false;
    glm::vec3 velocity{0.f};
    glm::vec3 lastBallPosition{0.f};
};
