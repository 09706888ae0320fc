#pragma once

#include <chrono>

namespace engine {

// A local date and time: `time` is the UTC instant shifted by `utcOffset`, so formatting it
// as if it were UTC gives the local wall-clock reading.
struct LocalDateTime {
    std::chrono::system_clock::time_point time;
    std::chrono::minutes utcOffset{0};
};

// Calendar time (unlike engine::IClock, which is monotonic frame time).
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    virtual LocalDateTime LocalNow() const = 0;
};

}  // namespace engine
