/*
 * Draws the key chest's prizes and lists the coin amounts it can pay. DrawCoins() and CoinValues()
 * both go through StepCount() and CoinsAt(), so the list and the draws agree; a change to the coin
 * rule belongs in those two helpers. The settings are used as loaded, since Validate() only
 * reports, and each helper therefore guards against bad numbers itself.
 */
#include "game_data/rewards/GameKeyReward.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Far more coin prizes than any chest shows; keeps a tiny step from overflowing the count.
constexpr double kMaxSteps = 100000.0;
}  // namespace

GameKeyReward* GameKeyReward::LoadDefault() { return engine::Resources::Load<GameKeyReward>("Rewards/GameKeyReward"); }

void GameKeyReward::Fields(engine::FieldVisitor& v) {
    v.Field("skinChance", skinChance);
    v.Field("humanChance", humanChance);
    v.Field("beginCoinsValue", beginCoinsValue);
    v.Field("endCoinsValue", endCoinsValue);
    v.Field("step", step);
}

bool GameKeyReward::DrawIsHuman() const { return engine::Random::Value() < humanChance; }

bool GameKeyReward::DrawHasSkin(bool isFirstChest) const {
    // The draw happens either way, so the random sequence does not depend on the first-chest flag.
    const bool drawn = engine::Random::Value() < skinChance;
    return drawn || isFirstChest;
}

int GameKeyReward::StepCount() const {
    // Has to come first: comparisons with NaN are false, so a NaN would slip through the next test
    // and reach the cast.
    if (!std::isfinite(beginCoinsValue) || !std::isfinite(endCoinsValue) || !std::isfinite(step)) return -1;
    if (step <= 0.f || endCoinsValue < beginCoinsValue) return -1;
    // Whole steps only, so the end value is paid only when a step lands on it. From 10 to 50 in
    // steps of 15, 40 / 15 gives 2 and the prizes are 10, 25 and 40.
    const double steps = std::trunc((double(endCoinsValue) - double(beginCoinsValue)) / double(step));
    return static_cast<int>(std::min(steps, kMaxSteps));
}

int GameKeyReward::CoinsAt(int r) const {
    // For r = 0 the step is left out, because DrawCoins() falls back on CoinsAt(0) when the step
    // may be infinite or NaN, and infinity times 0 is NaN.
    const double coins = std::trunc(r == 0 ? double(beginCoinsValue) : double(beginCoinsValue) + double(step) * r);
    if (!std::isfinite(coins) || coins < 0.0) return 0;
    // Capped before the cast, as converting a double beyond the int range is undefined.
    if (coins > double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(coins);
}

int GameKeyReward::DrawCoins() const {
    const int steps = StepCount();
    if (steps < 0) {
        engine::Log::Error("{}: key chest coins from {} to {} in steps of {} cannot be drawn; paying {}", Name(),
                           beginCoinsValue, endCoinsValue, step, std::isfinite(beginCoinsValue) ? CoinsAt(0) : 0);
        return std::isfinite(beginCoinsValue) ? CoinsAt(0) : 0;
    }
    // The bound is steps + 1 so that r can reach steps, the highest prize.
    return CoinsAt(engine::Random::Range(0, steps + 1));
}

std::vector<int> GameKeyReward::CoinValues() const {
    const int steps = StepCount();
    if (steps < 0) return {std::isfinite(beginCoinsValue) ? CoinsAt(0) : 0};
    std::vector<int> values;
    // Truncation can repeat an amount, and repeats are kept: 1 to 2 in steps of 0.5 gives 1, 1, 2.
    for (int r = 0; r <= steps; ++r) values.push_back(CoinsAt(r));
    return values;
}

size_t GameKeyReward::Validate(const std::string& source) const {
    size_t problems = 0;
    auto chance = [&](const char* name, float value) {
        // Written as a negated range test so that NaN is reported too.
        if (!(value >= 0.f && value <= 1.f)) {
            engine::Log::Error("{}: {} {} lies outside 0 to 1", source, name, value);
            ++problems;
        }
    };
    chance("skinChance", skinChance);
    chance("humanChance", humanChance);
    if (!(step > 0.f) || !std::isfinite(step)) {
        engine::Log::Error("{}: step {} must be above 0", source, step);
        ++problems;
    }
    if (!(endCoinsValue >= beginCoinsValue) || !std::isfinite(beginCoinsValue) || !std::isfinite(endCoinsValue)) {
        engine::Log::Error("{}: the coin range {} to {} is inverted", source, beginCoinsValue, endCoinsValue);
        ++problems;
    } else if (beginCoinsValue < 0.f) {
        engine::Log::Error("{}: beginCoinsValue {} is negative", source, beginCoinsValue);
        ++problems;
    }
    return problems;
}
