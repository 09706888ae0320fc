#pragma once

#include "engine/platform/IWallClock.h"

namespace engine {

// The system's calendar clock and time zone.
class SystemWallClock : public IWallClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override;
    LocalDateTime LocalNow() const override;
};

}  // namespace engine
