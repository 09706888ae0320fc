/*
 * Answers a stored UTC time that SetUtcNow and Advance change, and works out local time on each
 * call. The offset is added only in LocalNow: 12:00 UTC with an offset of 120 minutes reads 14:00
 * locally, and UtcNow stays at 12:00.
 */
#pragma once

#include "engine/platform/IWallClock.h"

namespace engine {

// A calendar clock that moves only when told to. Starts at 2024-01-01 00:00:00 UTC, offset 0.
class ManualWallClock : public IWallClock {
public:
    ManualWallClock();
    explicit ManualWallClock(std::chrono::system_clock::time_point utc, std::chrono::minutes utcOffset = {});

    std::chrono::system_clock::time_point UtcNow() const override { return utc_; }
    LocalDateTime LocalNow() const override { return {utc_ + utcOffset_, utcOffset_}; }

    void SetUtcNow(std::chrono::system_clock::time_point utc) { utc_ = utc; }
    void Advance(std::chrono::system_clock::duration by) { utc_ += by; }
    void SetUtcOffset(std::chrono::minutes offset) { utcOffset_ = offset; }

private:
    std::chrono::system_clock::time_point utc_;
    std::chrono::minutes utcOffset_{0};
};

}  // namespace engine
