#pragma once

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Numbers read from content and saves go through here: a value outside the range the game can
// use is logged as a warning naming where it came from ("Coin 'Coin_3' field 'addedCoinsCount'",
// "saved value 'DaysInGame'") and the value, and a safe one takes its place.
class RangeCheck {
public:
    // `value` when it lies in [min, max] (a number that is not a number never does); otherwise a
    // warning and the nearer end of the range.
    template <class T>
        requires std::is_arithmetic_v<T>
    static T Clamp(T value, T min, T max, std::string_view what) {
        return Clamp(value, min, max, [what] { return std::string(what); });
    }
    // The same with the source named by `describe()`, called only when there is a warning.
    template <class T, std::invocable Describe>
        requires std::is_arithmetic_v<T>
    static T Clamp(T value, T min, T max, Describe&& describe) {
        if (value >= min && value <= max) return value;
        const T safe = value > max ? max : min;
        Log::Warning("{}: {} is outside {} to {}; {} is used", describe(), value, min, max, safe);
        return safe;
    }

    // a + b, held at the ends of int instead of overflowing.
    static int SaturatingAdd(int a, int b) {
        if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
        if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
        return a + b;
    }
};

}  // namespace engine
