#pragma once

#include "game_data/missions/BaseMission.h"

// Counts the humans knocked down.
class KnockDownNHumans : public BaseMission {
public:
    std::string TypeName() const override { return "KnockDownNHumans"; }
    void Start() override;
};
