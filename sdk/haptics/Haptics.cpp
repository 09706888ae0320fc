/*
 * Decides whether a requested vibration may play and keeps a bounded record of those that did.
 * Each accepted pattern resets the time that the next request is measured against.
 */
#include "sdk/haptics/Haptics.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <memory>

namespace sdk {
namespace {

// Frame times add up in single precision: 0.19 s and then 0.01 s must count as 0.2 s.
constexpr double kTimeTolerance = 1e-4;

struct DefaultHaptics {
    std::shared_ptr<Haptics> instance;
    engine::Subscription shutdown;
};

}  // namespace

Haptics::Haptics() = default;

std::shared_ptr<Haptics> Haptics::DefaultInstance() {
    // The holder is never freed; shutdown releases only the instance, and the next call makes
    // another.
    static auto* holder = new DefaultHaptics();
    if (!holder->instance) holder->instance = std::make_shared<Haptics>();
    if (!holder->shutdown.IsActive())
        holder->shutdown = engine::Engine::OnShutdown.Subscribe([] { holder->instance.reset(); });
    return holder->instance;
}

bool Haptics::Play(HapticPattern pattern) {
    if (pattern == HapticPattern::None) return false;
    const double now = engine::Time::UnscaledTime();
    // With the tolerance the limit is 0.1999 s: a gap of 0.19995 plays, 0.19 is refused.
    if (!vibrationOn_ || (hasPlayed_ && now - lastTime_ < kMinInterval - kTimeTolerance)) {
        ++refusedCount_;
        return false;
    }
    hasPlayed_ = true;
    lastTime_ = now;
    ++playCount_;
    if (played_.size() >= kRecordCapacity) played_.pop_front();
    played_.push_back({pattern, now, engine::Time::FrameCount()});
    return true;
}

// Leaves lastTime_ alone, so the minimum interval still holds across a clear.
void Haptics::ClearRecord() {
    played_.clear();
    playCount_ = 0;
    refusedCount_ = 0;
}

}  // namespace sdk
