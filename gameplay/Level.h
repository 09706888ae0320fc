#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/BezieCurve.h"
#include "gameplay/CameraState.h"
#include "gameplay/LevelType.h"
#include "gameplay/StageType.h"

#include <string>
#include <vector>

class Aim;
class Ball;
class PlayerAnimation;
class Stage;

// The level in play. The level manager builds a level's stages (instantiated stage templates,
// laid out one behind the other) and hands them over with SetNewStages, in play order; the
// level then creates the ball on stage 0 and the kicker, turns released swipes into kicks,
// watches the ball (borders every frame, a 5 s watchdog after each kick, the stop event), moves
// the ball from a completed stage to the next after `delayForNexStage`, and ends as lost or
// completed. The stage objects stay owned by whoever built them; ClearLevel removes only the
// ball and the kicker.
class Level : public engine::Component {
public:
    // Tag of the watchdog that ends a shot still going 5 s after the kick.
    static constexpr const char* ballChekerId = "ball_checker";
    static constexpr float kBallCheckerTime = 5.f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A new level: `stages` in play order (copied), of the given type.
    void SetNewStages(const std::vector<Stage*>& stages, LevelType levelType);
    // Removes the ball and the kicker.
    void ClearLevel();
    // After a rewarded revive: the ball goes back on the stage being played (stage 0 of a
    // knock-down or aim challenge) and the next shot is open.
    void LevelReborned();
    // The stage being played was rebuilt in place.
    void StageReset(Stage* newStage);
    void CreateBall(const Ball* ballPrefab, int stageIndex, bool isForce);
    void SetBallOnNewStage(Stage* stage);

    // The location of stage 0 (set explicitly for a level without stages).
    StageType LevelLocationType() const { return levelLocationType_; }
    void SetLevelLocationType(StageType type) { levelLocationType_ = type; }
    int LevelCoinsReward() const { return levelCoinsReward; }
    bool IsBonusLevel() const { return currentLevelType == LevelType::Bonus; }
    bool IsChallengeLevel() const { return currentLevelType == LevelType::Challenge; }
    // 0 to 1 over the level's stages; 0 for a level without stages.
    float CurrentLevelProgress() const;
    bool IsLastStage() const;

    LevelType CurrentLevelType() const { return currentLevelType; }
    bool IsShotAvailable() const { return isShotAvailable; }
    bool IsStageCompleted() const { return isStageCompleted; }
    bool IsGameStarted() const { return isGameStarted; }
    bool IsBallNotInGame() const { return isBallNotInGame; }
    int StageIndex() const { return stageIndex; }
    int RewardedCoinsCount() const { return rewardedCoinsCount; }
    Ball* CurrentBall() const { return ball.Get(); }
    PlayerAnimation* Kicker() const { return playerAnimation.Get(); }
    const std::vector<engine::Ref<Stage>>& CurrentStages() const { return currentStages; }

    static inline engine::Event<int> OnStageCompleted;
    static inline engine::Event<Stage*> OnNextStageReady;
    static inline engine::Event<> OnGameStart;
    static inline engine::Event<> OnMenuAimingStopped;
    static inline engine::Event<Ball*> OnBallCreated;
    static inline engine::Event<> OnLevelLosed;
    static inline engine::Event<> OnBallOutOfBorder;
    // (the level's type, the coins it pays); heard by the level manager only.
    engine::Event<LevelType, int> OnLevelComplete;

    // Editor settings.
    engine::ResourceRef<engine::GameObject> playerAnimationPrefab;
    float minYPosition = 0.f;
    float minXPosition = 0.f;
    float maxXPosition = 0.f;
    float delayForNexStage = 0.f;
    engine::Ref<Aim> aim;
    int levelCoinsReward = 0;
    int specialLevelCoinsReward = 0;
    // The ball used when the current ball skin has no template.
    engine::ResourceRef<engine::GameObject> defaultBallPrefab;

private:
    void SubscribeProfile();
    const Ball* CurrentBallTemplate() const;
    void OnBallDrag(bool isAvailable, const BezieCurve& curve);
    void OnShot(bool isAvailable, const BezieCurve& curve);
    void KickStep(const BezieCurve& curve);
    void BallOutBorders();
    void OnBallStopped();
    void OnStageCompletedByStage(Stage* stage);
    void LoseLevel();
    void CompleteLevel();
    void OnNeedResetLevel(Stage* stage);
    void OnCameraStateChanged(CameraState last, CameraState current);
    void OnKickerBack();
    void OnBallSkinUpdated();
    void TellKickerBallPosition();
    bool IsBallOutOfBorders() const;
    Stage* StageAt(int index) const;

    std::vector<engine::Ref<Stage>> currentStages;
    engine::Ref<Ball> ball;
    engine::Ref<PlayerAnimation> playerAnimation;
    bool isShotAvailable = false;
    bool isStageCompleted = false;
    bool isAimingStarted = false;
    int rewardedCoinsCount = 0;
    bool isPlayerOnBegin = false;
    bool isCameraReady = false;
    int stageIndex = 0;
    bool isGameStarted = false;
    bool isBallNotInGame = false;
    LevelType currentLevelType = LevelType::None;
    StageType levelLocationType_ = StageType::Field;
    // A lost level loses once, until a revive or a new level.
    bool isLevelLost = false;
    // Placements of the ball so far, and the one the current shot started from: a stop or an
    // out reported after the ball was put back belongs to the old shot.
    int placementCount = 0;
    int shotPlacement = -1;
    // The kicker has been put beside the ball since the last kick.
    bool isKickerAtBall = false;

    std::vector<engine::Subscription> subscriptions;
    engine::Subscription ballStopped;
    engine::Subscription ballSkinUpdated;
};
