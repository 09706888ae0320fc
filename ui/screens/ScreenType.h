#pragma once

#include <string_view>

// The kinds of full screen; the numbers are stored in templates.
enum class ScreenType { None = 0, Menu = 1, Game = 2, End = 3, Dead = 4, Debug = 5, Restart = 6, Shop = 7, BonusEnd = 8, ChallengeEnd = 9 };

inline constexpr std::string_view kScreenTypeNames[] = {"None",  "Menu",    "Game", "End",      "Dead",
                                                        "Debug", "Restart", "Shop", "BonusEnd", "ChallengeEnd"};

// "Menu", "Game", ...; "ScreenType(<n>)" for a value outside the list.
std::string_view ScreenTypeName(ScreenType type);
