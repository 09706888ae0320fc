#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_data/missions/MissionType.h"

#include <string>

// The goal and coin ranges of one mission kind; difficulty k (0 to 1) moves the middle of each
// range from its min to its max.
struct MissionSettings {
    MissionType missionType = MissionType::None;
    std::string missionText;
    int minValue = 0;
    int maxValue = 0;
    int range = 0;
    int minCoinReward = 0;
    int maxCoinReward = 0;
    int coinsRange = 0;

    // A whole random number from max(1, c - range) to c + range, c = min + k x (max - min)
    // truncated. A range that ends below its start (a negative spread) gives its start, logged.
    int GetValue(float k) const;
    int GetCoinReward(float k) const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("missionType", missionType, MissionTypeNames());
        v.Field("missionText", missionText);
        v.Field("minValue", minValue);
        v.Field("maxValue", maxValue);
        v.Field("range", range);
        v.Field("minCoinReward", minCoinReward);
        v.Field("maxCoinReward", maxCoinReward);
        v.Field("coinsRange", coinsRange);
    }

    static int Draw(int min, int max, int spread, float k, const char* what);
};
