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

// Runs the level flow (minimal: what the player-data services and the ball read and hear).
class LevelManager : public engine::Component {
public:
    static constexpr const char* LAST_COMPLETED_CHALLENGE = "LastCompletedChallenge";

    static LevelManager* Instance() { return instance_.Get(); }

    std::string TypeName() const override { return "LevelManager"; }
    void Fields(engine::FieldVisitor& v) override {
        v.Field("level", level);
        v.Field("content", content);
    }
    void Awake() override {
        instance_ = this;
        ballCreated_ = Level::OnBallCreated.Subscribe([this](Ball* created) { ball_ = created; });
    }

    LevelType CurrentLevelType() const { return currentLevelType_; }
    void SetCurrentLevelType(LevelType type) { currentLevelType_ = type; }
    ChallengeType CurrentChallengeType() const { return currentChallengeType_; }
    void SetCurrentChallengeType(ChallengeType type) { currentChallengeType_ = type; }
    int CurrentStagesCount() const { return currentStagesCount_; }
    void SetCurrentStagesCount(int count) { currentStagesCount_ = count; }
    int LastCompletedChallenge() const { return engine::PlayerPrefs::GetInt(LAST_COMPLETED_CHALLENGE, 0); }
    Level* GetLevel() const { return level.Get(); }
    // The location of the level in play (the open field when there is none).
    StageType CurrentStagesType() const { return level ? level->LevelLocationType() : StageType::Field; }
    bool IsMap() const { return isMap; }
    // The content asset; null (logged) when it is not set or cannot be loaded.
    const Conten* Content() const { return content.Get(); }
    // The ball of the level in play (the last one the level created).
    Ball* GetBall() const { return ball_.Get(); }

    static inline engine::Event<const std::vector<Stage*>&> OnLevelCreated;
    static inline engine::Event<LevelType> OnLevelCompleted;
    static inline engine::Event<> OnLevelDestroyed;

    engine::Ref<Level> level;
    engine::ResourceRef<Conten> content;

private:
    static inline engine::Ref<LevelManager> instance_;
    LevelType currentLevelType_ = LevelType::Game;
    ChallengeType currentChallengeType_ = ChallengeType::None;
    int currentStagesCount_ = 0;
    bool isMap = false;  // nothing sets it
    engine::Ref<Ball> ball_;
    engine::Subscription ballCreated_;
};
