#pragma once

#include "engine/core/Subscription.h"
#include "sdk/haptics/HapticPattern.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

namespace sdk {

// Stand-in for the device's haptics service and its vibration switch. It plays at most one
// pattern per kMinInterval seconds of unscaled engine time and nothing while the switch is off,
// and records what it played (the newest kRecordCapacity patterns).
class Haptics {
public:
    static constexpr double kMinInterval = 0.2;
    static constexpr size_t kRecordCapacity = 1024;

    struct Played {
        HapticPattern pattern = HapticPattern::None;
        double time = 0.0;  // unscaled seconds since the loop started
        int64_t frame = 0;
    };

    Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // The instance the game uses when its container binds none; a fresh one for every engine.
    static std::shared_ptr<Haptics> DefaultInstance();

    // Readies the haptics engine (a device call; recorded).
    void Prepare() { ++prepareCalls_; }
    // Whether the pattern played.
    bool Play(HapticPattern pattern);

    bool IsVibrationOn() const { return vibrationOn_; }
    void SetVibrationOn(bool on) { vibrationOn_ = on; }

    const std::deque<Played>& PlayedPatterns() const { return played_; }
    // Patterns played since start, also those dropped from the record.
    int64_t PlayCount() const { return playCount_; }
    // Requests refused: the switch was off or one played less than kMinInterval ago.
    int64_t RefusedCount() const { return refusedCount_; }
    int PrepareCalls() const { return prepareCalls_; }
    void ClearRecord();

private:
    bool vibrationOn_ = true;
    bool hasPlayed_ = false;
    double lastTime_ = 0.0;
    std::deque<Played> played_;
    int64_t playCount_ = 0;
    int64_t refusedCount_ = 0;
    int prepareCalls_ = 0;
};

}  // namespace sdk
