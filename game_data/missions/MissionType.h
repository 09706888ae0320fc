/*
 * Numbers the mission kinds from 0 to 5 and lists their names in the same order, so an enum value
 * is also the index of its name.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

enum class MissionType { None = 0, CompleteNLevels = 1, CollectNCoins = 2, CompleteLevelWithFirstTime = 3, KnockDownNHumans = 4, ScoreNGoals = 5 };

inline std::span<const std::string_view> MissionTypeNames() {
    static constexpr std::array<std::string_view, 6> names{"None", "CompleteNLevels", "CollectNCoins",
                                                           "CompleteLevelWithFirstTime", "KnockDownNHumans", "ScoreNGoals"};
    return names;
}
