/*
 * Adds one to the count when a Game level is completed; other level types are passed over.
 */
#include "game_data/missions/CompleteNLevelsMission.h"

#include "gameplay/LevelManager.h"

void CompleteNLevelsMission::Start() {
    subscriptions_.push_back(LevelManager::OnLevelCompleted.Subscribe([this](LevelType type) {
        if (type == LevelType::Game) AddProgress(1.f);
    }));
}
