#pragma once

#include "game_data/missions/MissionType.h"

#include <string>

// One mission record read back from the saved set.
struct LoadedMissionInfo {
    std::string missionProgressKey;
    MissionType missionType = MissionType::None;
    int goalValue = 0;
    int coinsRewrad = 0;
};
