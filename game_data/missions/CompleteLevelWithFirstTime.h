#pragma once

#include "game_data/missions/BaseMission.h"

// Counts the Game levels completed without a revive.
class CompleteLevelWithFirstTime : public BaseMission {
public:
    void Start() override;
    bool CanCompleteMission() const { return canCompleteMission_; }

private:
    static bool IsGameLevel();
    bool canCompleteMission_ = false;
};
