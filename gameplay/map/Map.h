#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/AnimationInfo.h"
#include "gameplay/StageType.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class MapBall;
class MapCameraController;
class MapGenerator;
class MapStage;
class PlayerAnimation;

// The level map: a strip of the player's levels. On opening, the kicker kicks the ball from a
// few levels back through the goals passed since, the camera follows, then the strip scrolls.
class Map : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Builds one stage per entry of `stageTypes`, entry k showing level startLevelNumber + k; the
    // stage at nextLevelIndex - 1 is the next level. Call it after the map has started and before
    // the kick.
    void GenerateMap(int nextLevelIndex, const std::vector<StageType>& stageTypes, int startLevelNumber);

    // Makes a map from `templatePath` for a player who has completed `completedLevel` levels,
    // with the locations the level generator at `generatorPath` gives; null (logged) when either
    // cannot be made. The map is built at its first frame, after it has started.
    static Map* Open(int completedLevel, const std::string& templatePath = kTemplatePath,
                     const std::string& generatorPath = kGeneratorPath);

    const std::vector<glm::vec3>& BallPositions() const { return ballPositions; }
    const std::vector<engine::Ref<MapStage>>& ExistedStages() const { return existedStages; }
    int BeginStageIndex() const { return beginStageIndex; }
    int CurrentLevelIndex() const { return currentLevelIndex; }
    bool IsAnimationEnded() const { return isAnimationEnded; }
    PlayerAnimation* Kicker() const { return playerAnimation.Get(); }
    MapGenerator* Generator() const { return generator.Get(); }
    MapBall* Ball() const { return ball.Get(); }
    MapBall* NextLevelMapBall() const { return nextLevelMapBall.Get(); }
    MapCameraController* CameraController() const { return mapCameraController.Get(); }

    static inline engine::Event<Map*> OnMapCreated;
    static inline engine::Event<> OnMapDestroyed;
    static inline engine::Event<bool> OnBallInNeededPlace;

    static constexpr const char* kTemplatePath = "Map/Map";
    static constexpr const char* kGeneratorPath = "Gameplay/Generator";

    engine::Ref<MapGenerator> generator;
    engine::Ref<MapBall> ball;
    engine::Ref<MapBall> nextLevelMapBall;
    engine::Ref<MapCameraController> mapCameraController;
    engine::ResourceRef<engine::GameObject> playerAnimationPrefab;
    int distanceToFirstLevel = 3;
    AnimationInfo ballMoveAnimationInfo;
    float maxOffset = 10.f;
    float delayForStart = 1.f;

private:
    void SetOnNewStage(int stageIndex, bool isBallToo = true);
    void Player_OnHit();
    MapStage* StageAt(int index) const;

    std::vector<engine::Ref<MapStage>> existedStages;
    std::vector<glm::vec3> ballPositions;
    engine::Ref<PlayerAnimation> playerAnimation;
    int beginStageIndex = 0;
    int currentLevelIndex = 0;
    bool isAnimationEnded = false;
    // Set by Open: the map is built at its first frame, once it and its balls have started.
    struct Request {
        int nextLevelIndex = 0;
        std::vector<StageType> stageTypes;
        int startLevelNumber = 0;
    };
    std::optional<Request> pending;
};
