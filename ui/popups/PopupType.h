#pragma once

enum class PopupType { GameKey = 0, Prize = 1, BuyHuman = 2, GDPR = 3, RateUs = 4, ChallengeWelcome = 5, Daily = 8, Mission = 9 };
