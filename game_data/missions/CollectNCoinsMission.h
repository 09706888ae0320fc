#pragma once

#include "game_data/missions/BaseMission.h"

// Counts the coins that come into the wallet.
class CollectNCoinsMission : public BaseMission {
public:
    void Start() override;
};
