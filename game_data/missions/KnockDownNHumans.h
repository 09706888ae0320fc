#pragma once

#include "game_data/missions/BaseMission.h"

// Counts the humans knocked down.
class KnockDownNHumans : public BaseMission {
public:
    void Start() override;
};
