#pragma once

#include <string_view>

// The kinds of popup. The numbers are stored in templates; 6, 7, 10 and 11 are not used.
enum class PopupType { GameKey = 0, Prize = 1, BuyHuman = 2, GDPR = 3, RateUs = 4, ChallengeWelcome = 5, Daily = 8, Mission = 9 };

// The enumerator's name; "PopupType(?)" for a number that names none.
std::string_view PopupTypeName(PopupType type);
