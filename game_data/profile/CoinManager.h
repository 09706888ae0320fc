#pragma once

namespace Managers {

// Preferences key of the coin balance.
class CoinManager {
public:
    static constexpr const char* PLAYER_COINS_COUNT = "player_coins_count";
    static const char* PlayerCoinsCount() { return PLAYER_COINS_COUNT; }
};

}  // namespace Managers
