#pragma once

#include "engine/core/Log.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Orvik::Core::Utils {

class ArrayExt {
public:
    // A new array with the elements in random order (Fisher-Yates over a fresh generator seeded
    // from the clock); the input is not changed.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& array) {
        const auto seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return Shuffle(array, seed);
    }

    // The same order for the same seed and length.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& array, uint32_t seed) {
        std::vector<T> result = array;
        std::mt19937 generator(seed);
        for (size_t i = result.size(); i > 1; --i) {
            const size_t j = UniformBelow(generator, i);
            if (j != i - 1) std::swap(result[i - 1], result[j]);
        }
        return result;
    }

    // `length` elements of `data` from `index`. A range outside the array is logged and the
    // part inside it is returned.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
        if (index < 0 || length < 0 || static_cast<size_t>(index) + static_cast<size_t>(length) > data.size()) {
            engine::Log::Error("ArrayExt.SubArray: {} elements from {} lie outside an array of {}", length, index,
                               data.size());
            if (index < 0) {
                length += index;
                index = 0;
            }
            if (length <= 0 || static_cast<size_t>(index) >= data.size()) return {};
            length = static_cast<int>(std::min(static_cast<size_t>(length), data.size() - static_cast<size_t>(index)));
        }
        return std::vector<T>(data.begin() + index, data.begin() + index + length);
    }

private:
    // Uniform in [0, bound) without modulo bias; the same values for the same seed everywhere.
    static size_t UniformBelow(std::mt19937& generator, size_t bound) {
        const uint64_t range = static_cast<uint64_t>(bound);
        const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % range);
        uint64_t draw;
        do {
            draw = generator();
        } while (draw >= limit);
        return static_cast<size_t>(draw % range);
    }
};

}  // namespace Orvik::Core::Utils
