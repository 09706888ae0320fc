#pragma once

#include "game_data/missions/BaseMission.h"

// Counts the completed Game levels.
class CompleteNLevelsMission : public BaseMission {
public:
    void Start() override;
};
