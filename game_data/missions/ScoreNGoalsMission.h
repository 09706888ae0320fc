#pragma once

#include "game_data/missions/BaseMission.h"

// Counts the goals scored.
class ScoreNGoalsMission : public BaseMission {
public:
    void Start() override;
};
