#include "engine/platform/SystemWallClock.h"

#include <ctime>

namespace engine {

std::chrono::system_clock::time_point SystemWallClock::UtcNow() const { return std::chrono::system_clock::now(); }

LocalDateTime SystemWallClock::LocalNow() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto offset = std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
    return {now + offset, offset};
}

}  // namespace engine
