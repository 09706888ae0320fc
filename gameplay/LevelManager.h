#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/Ball.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/Conten.h"
#include "gameplay/Level.h"
#include "gameplay/LevelType.h"
#include "gameplay/StageType.h"

#include <vector>

class Stage;

// Runs the level flow (for now: hands a built level to the level in play, follows its stages,
// counts a completed level and passes on revives).
class LevelManager : public engine::Component {
public:
    static constexpr const char* LAST_COMPLETED_CHALLENGE = "LastCompletedChallenge";
    static constexpr int kDefaultLevelForDailyReward = 1;

    static LevelManager* Instance() { return instance_.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // A new level from its stages (instantiated, in play order): the level in play takes them,
    // then OnLevelCreated is raised. A challenge takes its kind from stage 0.
    void CreateNewLevel(const std::vector<Stage*>& stages, LevelType levelType);
    // The level's progress in whole percent.
    int CalcProgressPercent() const;

    LevelType CurrentLevelType() const { return currentLevelType_; }
    void SetCurrentLevelType(LevelType type) { currentLevelType_ = type; }
    ChallengeType CurrentChallengeType() const { return currentChallengeType_; }
    void SetCurrentChallengeType(ChallengeType type) { currentChallengeType_ = type; }
    int CurrentStagesCount() const { return currentStagesCount_; }
    void SetCurrentStagesCount(int count) { currentStagesCount_ = count; }
    // Index of the stage being played.
    int CurrentStageNumber() const { return currentStageNumber_; }
    bool IsSpecialLevel() const { return isSpecialLevel_; }
    void SetIsSpecialLevel(bool value) { isSpecialLevel_ = value; }
    bool IsRebornedLevel() const { return isRebornedLevel_; }
    int LastCompletedChallenge() const { return engine::PlayerPrefs::GetInt(LAST_COMPLETED_CHALLENGE, 0); }
    void SetLastCompletedChallenge(int value) { engine::PlayerPrefs::SetInt(LAST_COMPLETED_CHALLENGE, value); }
    Level* GetLevel() const { return level.Get(); }
    // The location of the level in play (the open field when there is none).
    StageType CurrentStagesType() const { return level ? level->LevelLocationType() : StageType::Field; }
    bool IsMap() const { return isMap; }
    // The completed levels from which the daily reward can be offered.
    int LevelForDailyReward() const { return levelForDailyReward; }
    // The content asset; null (logged) when it is not set or cannot be loaded.
    const Conten* Content() const { return content.Get(); }
    // The key template that stages put on their goal; null when not set.
    const engine::GameObject* GameKeyPrefab() const { return gameKeyPrefab.Get(); }
    // The ball of the level in play (the last one the level created).
    Ball* GetBall() const { return ball_.Get(); }

    static inline engine::Event<const std::vector<Stage*>&> OnLevelCreated;
    static inline engine::Event<LevelType> OnLevelCompleted;
    static inline engine::Event<> OnLevelDestroyed;

    engine::Ref<Level> level;
    engine::ResourceRef<Conten> content;
    engine::ResourceRef<engine::GameObject> gameKeyPrefab;
    int levelForDailyReward = kDefaultLevelForDailyReward;

private:
    void ListenToLevel();
    void OnLevelComplete(LevelType type, int coins);
    void OnReborn();

    static inline engine::Ref<LevelManager> instance_;
    LevelType currentLevelType_ = LevelType::Game;
    ChallengeType currentChallengeType_ = ChallengeType::None;
    int currentStagesCount_ = 0;
    int currentStageNumber_ = 0;
    bool isSpecialLevel_ = false;
    bool isRebornedLevel_ = false;
    bool isMap = false;  // nothing sets it
    engine::Ref<Ball> ball_;
    engine::Ref<Level> listenedLevel_;
    engine::Subscription levelComplete_;
    std::vector<engine::Subscription> subscriptions_;
};
