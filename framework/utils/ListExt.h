#pragma once

#include "engine/platform/Random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Orvik::Core::Utils {

class ListExt {
public:
    // Shuffles in place (Fisher-Yates) with the engine's global random numbers.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t i = list.size(); i > 1; --i) {
            const int j = engine::Random::Range(0, static_cast<int>(i));
            if (static_cast<size_t>(j) != i - 1) std::swap(list[i - 1], list[static_cast<size_t>(j)]);
        }
    }

    // Seeds the engine's global random numbers with `seed` (this changes the global sequence for
    // every later user), then shuffles as above.
    template <class T>
    static void Shuffle(std::vector<T>& list, uint32_t seed) {
        engine::Random::InitState(seed);
        Shuffle(list);
    }
};

}  // namespace Orvik::Core::Utils
