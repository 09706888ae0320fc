#pragma once

#include <array>
#include <string_view>

// The kind of an obstacle, reported when the ball hits it so the feedback can play its sound.
enum class ObstracleType {
    Tree = 0,
    Snowman = 1,
    SnowTree = 2,
    ChristmasTree = 3,
    Car = 4,
    Hydrant = 5,
    Building = 6,
    Barricade = 7,
    Cone = 8,
    DeckChair = 9,
    Umbrella = 10,
    Palm = 11,
    Gift = 12,
    Gates = 13,
    Human = 14,
    Surf = 15,
    SnowBoard = 16,
    Stone = 17,
    Beam = 18,
    TrafficLight = 19,
    Coffin = 20,
    Pumpkin = 21,
};

// Names by value, as templates may write them.
inline constexpr std::array<std::string_view, 22> kObstracleTypeNames{
    "Tree",      "Snowman", "SnowTree", "ChristmasTree", "Car",       "Hydrant",      "Building", "Barricade",
    "Cone",      "DeckChair", "Umbrella", "Palm",        "Gift",      "Gates",        "Human",    "Surf",
    "SnowBoard", "Stone",   "Beam",     "TrafficLight",  "Coffin",    "Pumpkin",
};
