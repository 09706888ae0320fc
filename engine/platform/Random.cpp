/*
 * Produces random numbers from one global four-word state that each draw advances. Value and both
 * Range functions take one draw from Next, which seeds the state if nothing has done so yet.
 */
#include "engine/platform/Random.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

struct Generator {
    Random::State state;
    bool seeded = false;
};

Generator& Global() {
    static Generator generator;
    return generator;
}

Random::State FromSeed(uint32_t seed) {
    Random::State s;
    s.s0 = seed;
    // Adding 1 keeps the state from being all zero: seed 0 gives s1 = 1.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

uint32_t Next() {
    Generator& g = Global();
    if (!g.seeded) {
        const auto wall = Platform::WallClock().UtcNow().time_since_epoch().count();
        const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
        // The steady clock is mixed in, so a fixed wall clock alone does not repeat a sequence;
        // InitState does. The two halves are then folded into a 32-bit seed.
        const auto mixed = static_cast<uint64_t>(wall) ^ (static_cast<uint64_t>(steady) << 17);
        g.state = FromSeed(static_cast<uint32_t>(mixed ^ (mixed >> 32)));
        g.seeded = true;
    }
    Random::State& s = g.state;
    const uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    Global().state = FromSeed(seed);
    Global().seeded = true;
}

Random::State Random::GetState() {
    if (!Global().seeded) Next();  // a saved state must be one the sequence really has
    return Global().state;
}

void Random::SetState(const State& state) {
    if (state == State{}) {
        Log::Error("Random::SetState refused an all-zero state; the sequence is left as it was");
        return;
    }
    Global().state = state;
    Global().seeded = true;
}

float Random::Value() { return static_cast<float>(static_cast<double>(Next()) / 4294967295.0); }

int Random::Range(int minInclusive, int maxExclusive) {
    // Answers without a draw, so an empty range leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits, since the span of two ints can exceed the range of int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales the draw instead of taking a remainder: for Range(1, 7) the span is 6, and a draw of
    // 2147483648 gives offset 3, so the answer is 4.
    const uint64_t offset = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min)) return min;
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * Next() / 4294967295.0;
    // Rounding the double to float could step just past an end of the range.
    return std::clamp(static_cast<float>(value), min, max);
}

}  // namespace engine
