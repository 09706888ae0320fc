#pragma once

#include <cstdint>

namespace engine {

// The engine's global random numbers (xorshift128). Seeded from the clock on first use unless
// InitState was called; GetState/SetState save and restore a sequence. Main thread only.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(uint32_t seed);
    static State GetState();
    // An all-zero state would repeat zero forever; it is refused with an error.
    static void SetState(const State& state);

    // In [0, 1], both ends included.
    static float Value();
    // In [minInclusive, maxExclusive); an empty or inverted range answers minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // In [min, max]; an inverted range or one that is not finite answers min.
    static float Range(float min, float max);
};

}  // namespace engine
