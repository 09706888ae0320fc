/*
 * Keeps one flag for the current level: renewed when a level is created, dropped on a revive and
 * tested on completion.
 */
#include "game_data/missions/CompleteLevelWithFirstTime.h"

#include "gameplay/LevelManager.h"
#include "ui/screens/DeadScreen.h"

bool CompleteLevelWithFirstTime::IsGameLevel() {
    auto* levelManager = LevelManager::Instance();
    return levelManager && levelManager->CurrentLevelType() == LevelType::Game;
}

void CompleteLevelWithFirstTime::Start() {
    // The mission may start after its level was created and so miss that event; the current level
    // is therefore asked directly.
    canCompleteMission_ = IsGameLevel();
    subscriptions_.push_back(
        LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>&) { canCompleteMission_ = IsGameLevel(); }));
    subscriptions_.push_back(DeadScreen::OnReborn.Subscribe([this] { canCompleteMission_ = false; }));
    subscriptions_.push_back(LevelManager::OnLevelCompleted.Subscribe([this](LevelType type) {
        if (type == LevelType::Game && canCompleteMission_) AddProgress(1.f);
    }));
}
