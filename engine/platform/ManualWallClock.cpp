/*
 * Sets the starting time of a hand-driven clock; the default constructor leaves the offset at
 * zero.
 */
#include "engine/platform/ManualWallClock.h"

namespace engine {

ManualWallClock::ManualWallClock() : utc_(std::chrono::sys_days(std::chrono::year{2024} / 1 / 1)) {}

ManualWallClock::ManualWallClock(std::chrono::system_clock::time_point utc, std::chrono::minutes utcOffset)
    : utc_(utc), utcOffset_(utcOffset) {}

}  // namespace engine
