/*
 * Draws a mission's goal and coin reward at random around a point between a minimum and a maximum.
 * GetValue and GetCoinReward differ only in the fields they hand to Draw.
 */
#include "game_data/missions/MissionSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// With min 10, max 20, k 0.5 and spread 2 the centre is 15 and the result is 13 to 17. The result
// is at least 1; a k that is not finite counts as 0.
int MissionSettings::Draw(int min, int max, int spread, float k, const char* what) {
    const double kk = std::isfinite(k) ? std::clamp(double(k), 0.0, 1.0) : 0.0;
    const int64_t c = static_cast<int64_t>(std::trunc(double(min) + kk * (double(max) - double(min))));
    const int64_t low = std::max<int64_t>(1, c - spread);
    // Stops one below the largest int, because Range excludes its upper bound and is given high +
    // 1.
    const int64_t high = std::min<int64_t>(c + spread, std::numeric_limits<int>::max() - 1);
    if (high < low) {
        engine::Log::Error("Mission {} range {} to {} (spread {}) is empty; using {}", what, low, c + spread, spread, low);
        return static_cast<int>(std::min<int64_t>(low, std::numeric_limits<int>::max()));
    }
    return engine::Random::Range(static_cast<int>(low), static_cast<int>(high) + 1);
}

int MissionSettings::GetValue(float k) const { return Draw(minValue, maxValue, range, k, "goal"); }

int MissionSettings::GetCoinReward(float k) const { return Draw(minCoinReward, maxCoinReward, coinsRange, k, "coin"); }
