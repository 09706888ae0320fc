/*
 * Numbers the game's sounds and gives each number its text name. The value of a sound is also its
 * index in kGameSoundTypeNames, so GatesHit, 7, finds the eighth entry, and both lists must keep
 * the same order.
 */
#pragma once

#include <array>
#include <string_view>

// Every sound the game plays, by kind.
enum class GameSoundType {
    None = 0,
    Goal = 1,
    Crowd = 2,
    Ticking = 3,
    TreeHit = 4,
    SnowmanHit = 5,
    SnowTreeHit = 6,
    GatesHit = 7,
    HumanHit = 8,
    SurfHit = 9,
    StoneHit = 10,
    ChristmasTreeHit = 11,
    SnowboardHit = 12,
    CarHit = 13,
    HydrantHit = 14,
    BuildingHit = 15,
    BarricadeHit = 16,
    ConeHit = 17,
    DeckChairHit = 18,
    UmbrellaHit = 19,
    PalmHit = 20,
    GiftHit = 21,
    CoinCollect = 22,
    BeamHit = 23,
    Ballkick = 24,
    OpenReward = 25,
    ClaimReward = 26,
    TrafficLightHit = 27,
    // The last value is 28, hence 29 names. A new sound needs a higher array size and a name at
    // the same position; a name left out would compile and leave an empty entry.
    ButtonPress = 28,
};

// Names by value, as the sound list may write them.
inline constexpr std::array<std::string_view, 29> kGameSoundTypeNames{
    "None",         "Goal",         "Crowd",        "Ticking",     "TreeHit",     "SnowmanHit",  "SnowTreeHit",
    "GatesHit",     "HumanHit",     "SurfHit",      "StoneHit",    "ChristmasTreeHit", "SnowboardHit", "CarHit",
    "HydrantHit",   "BuildingHit",  "BarricadeHit", "ConeHit",     "DeckChairHit", "UmbrellaHit", "PalmHit",
    "GiftHit",      "CoinCollect",  "BeamHit",      "Ballkick",    "OpenReward",  "ClaimReward", "TrafficLightHit",
    "ButtonPress",
};
