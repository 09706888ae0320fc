#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/StageComplexityType.h"
#include "gameplay/StageSettings.h"
#include "gameplay/StageType.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {
class MeshFilter;
class Material;
class Renderer;
}  // namespace engine
class Ball;
class Coin;
class Enemy;
class FootballGoal;
class GameKey;

// One stage of a level: where the ball starts, its goals, coins, opponents and an optional key.
// A goal completes the stage; the kinds that can lose a stage call StageLose. Each stage ends
// once (completed or lost); only the challenge kinds open it again for a new shot.
//
// The stage kinds hook in through the virtual steps below; Awake is the creation step, which a
// kind extends by calling Stage::Awake first.
class Stage : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // The level hands its ball to every stage of the level.
    virtual void SetBall(Ball* ball);
    virtual void OnBallOnNewStage(Stage* stage);
    // Puts the level manager's key template on goal 0's key spot; nothing when the stage has no
    // such spot (or no goal at all).
    void CreateGameKey();

    bool IsGameKeyAvailable() const;
    // The stage's override, or null when it does not override.
    const ::StageSettings* StageSettings() const { return isOverrideStageSettings ? &stageSettings : nullptr; }
    bool IsForSpecialEventStage() const { return isForSpecialEventStage; }
    StageType Type() const { return stageType; }
    // `type` when it is a location; else a warning naming the `kind` of object and its `owner`, and Field.
    static StageType KnownLocation(StageType type, std::string_view kind, std::string_view owner);
    ::StageComplexityType StageComplexityType() const { return stageComplexityType; }
    // World position of the ball's spot; the stage's own position when the spot is not set.
    glm::vec3 BallPosition() const;
    // Depth of the ground plane's bounds; 0 without a plane.
    float ZSize() const;
    bool IsKeyOnStage() const { return isKeyOnStage; }
    float StageProgress() const { return stageProgress; }
    bool IsStageEnd() const { return isStageEnd; }
    bool IsBallOnThisStage() const { return isBallOnThisStage; }
    GameKey* CurrentGameKey() const { return gameKey.Get(); }
    const std::vector<engine::Ref<Coin>>& Coins() const { return coins; }
    const std::vector<engine::Ref<FootballGoal>>& FootballGoals() const { return footballGoals; }
    const std::vector<engine::Ref<Enemy>>& Enemies() const { return enemies; }

    // Editor tools: gather every coin under the stage; log the empty entries of the coin list.
    void FILLCOINS_DEBUG();
    void CHECK_ONCOINS() const;

    static inline engine::Event<Stage*> OnStageCompleted;
    static inline engine::Event<Stage*> OnStageLose;
    static inline engine::Event<int> OnCoinsCollected;
    static inline engine::Event<> OnGameKeyCollected;

    // Editor settings.
    bool isForSpecialEventStage = false;
    engine::Ref<engine::Renderer> planeRenderer;
    engine::Ref<engine::MeshFilter> planeMesh;
    engine::ResourceRef<engine::Material> planeMat;
    engine::Ref<engine::Transform> ballPositionTransform;
    std::vector<engine::Ref<FootballGoal>> footballGoals;
    StageType stageType = StageType::Field;
    ::StageComplexityType stageComplexityType = ::StageComplexityType::None;
    std::vector<engine::Ref<Coin>> coins;
    bool isOverrideStageSettings = false;
    ::StageSettings stageSettings;

protected:
    virtual void Coin_OnCoinCollected(Coin* coin);
    virtual void FootballGoals_OnGoal(const glm::vec3& position);
    virtual void StageLose();
    void StageCompleted();
    void CoinsCollected(int count);
    void RemoveCoin(Coin* coin);
    void ShowEmojiOnTarget();
    void SetStageProgress(float value) { stageProgress = value; }
    Ball* CurrentBall() const { return currentBall.Get(); }

    bool isStageEnd = false;
    bool isBallOnThisStage = false;

private:
    void OnGameKeyPicked();
    // Tells each goal of the stage which ball may score in it now.
    void ClaimGoals();

    engine::Ref<GameKey> gameKey;
    engine::Ref<Ball> currentBall;
    std::vector<engine::Ref<Enemy>> enemies;
    bool isKeyOnStage = false;
    float stageProgress = 0.f;

    engine::Subscription ballOnNewStage;
    engine::Subscription gameKeyCollected;
    std::vector<engine::Subscription> goalSubscriptions;
    std::vector<engine::Subscription> coinSubscriptions;
};
