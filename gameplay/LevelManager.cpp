#include "gameplay/LevelManager.h"

#include "engine/core/Log.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/ChallengeStage.h"
#include "gameplay/Stage.h"
#include "ui/screens/DeadScreen.h"

#include <cmath>

void LevelManager::Fields(engine::FieldVisitor& v) {
    v.Field("level", level);
    v.Field("content", content);
    v.Field("gameKeyPrefab", gameKeyPrefab);
    v.Field("levelForDailyReward", levelForDailyReward);
}

void LevelManager::Awake() {
    instance_ = this;
    subscriptions_.push_back(Level::OnBallCreated.Subscribe([this](Ball* created) { ball_ = created; }));
    subscriptions_.push_back(Level::OnStageCompleted.Subscribe([this](int index) { currentStageNumber_ = index + 1; }));
    subscriptions_.push_back(DeadScreen::OnReborn.Subscribe([this] { OnReborn(); }));
    ListenToLevel();
}

void LevelManager::OnDestroy() {
    subscriptions_.clear();
    levelComplete_ = {};
}

void LevelManager::ListenToLevel() {
    if (listenedLevel_ == level.Get() && levelComplete_.IsActive()) return;
    levelComplete_ = {};
    listenedLevel_ = level;
    if (Level* current = level.Get()) {
        levelComplete_ = current->OnLevelComplete.Subscribe([this](LevelType type, int coins) { OnLevelComplete(type, coins); });
    }
}

void LevelManager::CreateNewLevel(const std::vector<Stage*>& stages, LevelType levelType) {
    ListenToLevel();
    isRebornedLevel_ = false;
    if (Level* current = level.Get()) current->ClearLevel();
    currentStageNumber_ = 0;
    currentStagesCount_ = 0;
    currentChallengeType_ = ChallengeType::None;
    OnLevelDestroyed.Raise();

    currentLevelType_ = levelType;
    currentStagesCount_ = static_cast<int>(stages.size());
    const Stage* first = stages.empty() ? nullptr : stages[0];
    if (levelType == LevelType::Challenge) {
        const auto* challenge = dynamic_cast<const ChallengeStage*>(first);
        currentChallengeType_ = challenge ? challenge->ChallengeType() : ChallengeType::None;
    } else {
        isSpecialLevel_ = first && first->IsForSpecialEventStage();
    }
    if (Level* current = level.Get()) current->SetNewStages(stages, levelType);
    else engine::Log::Error("{}: no level to play the new level", Name());

    if (levelType == LevelType::Bonus) {
        const StatisticsManager* statistics = StatisticsManager::Instance();
        AnalyticsManager::LogEvent(AnalyticsKeys::Message::BONUS_LEVEL_START,
                                   {CustomParameter(AnalyticsKeys::ParameterName::BONUS_LEVEL_NUMBER,
                                                    statistics ? statistics->BonusLevelNumber() : 0)});
    } else if (levelType != LevelType::Challenge) {
        AnalyticsManager::LogEvent(AnalyticsKeys::EventName::LEVEL_START);
    }
    OnLevelCreated.Raise(stages);
}

int LevelManager::CalcProgressPercent() const {
    const Level* current = level.Get();
    return current ? static_cast<int>(std::trunc(current->CurrentLevelProgress() * 100.f)) : 0;
}

void LevelManager::OnLevelComplete(LevelType type, int) {
    if (type == LevelType::Game) {
        if (StatisticsManager* statistics = StatisticsManager::Instance()) {
            statistics->SetLastCompletedLevel(statistics->LastCompletedLevel() + 1);
        }
    } else if (type == LevelType::Challenge) {
        SetLastCompletedChallenge(LastCompletedChallenge() + 1);
    }
    OnLevelCompleted.Raise(type);
}

void LevelManager::OnReborn() {
    isRebornedLevel_ = true;
    if (Level* current = level.Get()) current->LevelReborned();
}
