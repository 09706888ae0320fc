#pragma once

#include <string>

// What one mission asks and pays: a localisation term with a {0} for the goal, the goal and
// the coin reward.
struct MissionInfo {
    std::string missionText;
    int n = 0;
    int coinReward = 0;
};
