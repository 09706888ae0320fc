#pragma once

// What the director hands an end screen: the coins collected in the level and the factor of its
// multiplier video (5 for a bonus level, 3 for a special level, 0 otherwise).
struct EndScreenInfo {
    int coinsCount = 0;
    int coinMultiplier = 0;
};
