/*
 * Integer division sets the shares and the last one absorbs the remainder: 2 over 5 gives 0, 0, 0,
 * 0, 2.
 */
#include "ui/screens/CoinShares.h"

#include <cstddef>

std::vector<int> CoinShares::Split(int reward, int coinsCount) {
    if (coinsCount <= 0) return {reward};
    const int share = reward / coinsCount;
    std::vector<int> shares(static_cast<std::size_t>(coinsCount), share);
    shares.back() = reward - share * (coinsCount - 1);
    return shares;
}
