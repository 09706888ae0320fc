#pragma once

#include <vector>

// How a coin reward is split among the coins that fly: equal whole shares, the last coin
// carrying the rest, so the shares always add up to the reward (10 over 3 coins: 3, 3, 4).
class CoinShares {
public:
    // One share per flying coin; with no coin to fly (0 or fewer) one share of the whole
    // reward, paid at once.
    static std::vector<int> Split(int reward, int coinsCount);
};
